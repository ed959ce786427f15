tv_area(NAME FrameworkSharedContents DIR Framework/2_Modules/Dependant/SharedContents DEPS FrameworkMVVM FrameworkCore Engine)
