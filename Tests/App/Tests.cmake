# Tests of the shipped content booted as the game program boots it: with every area linked, so that
# every type the content names is known. The areas no other area links bring the rest with them.
get_property(tv_boot_areas GLOBAL PROPERTY TV_AREAS)
get_property(tv_boot_linked GLOBAL PROPERTY TV_AREA_DEPS)
if(tv_boot_linked)
  list(REMOVE_ITEM tv_boot_areas ${tv_boot_linked})
endif()
tv_tests(NAME GameBootTests DIR App DEPS ${tv_boot_areas})
