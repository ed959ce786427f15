tv_tests(NAME EngineUIDocumentTests DIR Engine/UI/Document DEPS EngineUIDocument)
