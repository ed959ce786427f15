# The document-style interface toolkit: kept apart from the canvas UI beside it.
tv_area(NAME EngineUIDocument DIR Engine/UI/Document DEPS Engine EngineInput)
