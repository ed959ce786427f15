tv_area(NAME SdkLattice DIR Sdk/Lattice DEPS Engine)
