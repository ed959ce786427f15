tv_area(NAME FrameworkCore DIR Framework/0_Core DEPS Engine)
