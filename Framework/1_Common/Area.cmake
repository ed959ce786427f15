tv_area(NAME FrameworkCommon DIR Framework/1_Common DEPS FrameworkCore)
