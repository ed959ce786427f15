tv_area(NAME GameTransformAdapting DIR Game/Scripts/Runtime/TransformAdapting DEPS Engine EngineAnimation)
