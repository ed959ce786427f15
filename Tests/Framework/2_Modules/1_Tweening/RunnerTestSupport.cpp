/*
 * Registers the two test module kinds under the names that JSON uses in "$type", with tags that
 * tie fields to blackboard entries.
 */
#include "RunnerTestSupport.h"

namespace TweeningTests {

// A Tag belongs to the Field before it, so the order of the chain matters. The name in DisplayIf
// must be one that FindCondition answers. _from is not registered, as Activate takes it at run
// time.
void ProbeModule::Reflect(Engine::TypeBuilder<ProbeModule>& type) {
    type.Name("TweeningTests.ProbeModule")
        .Module("TweeningTests")
        .Base<ITweenModule>()
        .Field("_target", &ProbeModule::_target)
        .Tag("BindBlackboardField:transformTarget")
        .Tag("DisplayIf:showTarget")
        .Field("_offset", &ProbeModule::_offset)
        .Field("_tint", &ProbeModule::_tint)
        .Tag("BindBlackboardField:color")
        .Field("_skin", &ProbeModule::_skin)
        .Tag("BindBlackboardField:rendererTarget")
        .Tag("ObjectType:Engine.SkinnedMeshRenderer")
        .Field("_showTarget", &ProbeModule::_showTarget);
}
ENGINE_REFLECT_MEMBER(ProbeModule);

void BrokenModule::Reflect(Engine::TypeBuilder<BrokenModule>& type) {
    type.Name("TweeningTests.BrokenModule")
        .Module("TweeningTests")
        .Base<ITweenModule>()
        .Field("_first", &BrokenModule::_first)
        .Tag("BindBlackboardField:nowhere")
        .Field("_second", &BrokenModule::_second)
        .Tag("BindBlackboardField:elsewhere")
        .Field("_count", &BrokenModule::_count)
        .Tag("BindBlackboardField:alpha");
}
ENGINE_REFLECT_MEMBER(BrokenModule);

} // namespace TweeningTests
