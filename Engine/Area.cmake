tv_area(NAME Engine DIR Engine
  LIBS nlohmann_json::nlohmann_json fmt::fmt glm::glm Threads::Threads)
target_compile_definitions(Engine PUBLIC GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)
