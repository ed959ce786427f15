#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/ContentLoader.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/Transform.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Blackboard/Blackboard.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/TweenModule.h"
#include "TweeningTestSupport.h"

namespace TweeningTests {

// A module kind declared as authored kinds are: registered fields, bindings as tags. It moves its
// bound transform by _offset from where the transform was when the module was added.
class ProbeModule final : public TweenModule<ProbeModule> {
public:
    static void Reflect(Engine::TypeBuilder<ProbeModule>& type);

    bool RelativeValues() const override { return false; }
    void OnUpdate(float p) override {
        if (Engine::Transform* t = _target.Get()) {
            t->SetPosition(_from + _offset * p);
        }
    }
    std::optional<bool> FindCondition(std::string_view name) const override {
        if (name == "showTarget") {
            return _showTarget;
        }
        return std::nullopt;
    }

    Engine::Ref<Engine::Transform> _target;
    Engine::Vector3 _offset{0};
    Engine::Color _tint{0, 0, 0, 0};
    Engine::Ref<Engine::SkinnedMeshRenderer> _skin;
    bool _showTarget = true;
    Engine::Vector3 _from{0};

protected:
    void Activate() override {
        if (Engine::Transform* t = _target.Get()) {
            _from = t->Position();
        }
    }
    void CopyValuesTo(ProbeModule& to) const override {
        to._target = _target;
        to._offset = _offset;
        to._tint = _tint;
        to._skin = _skin;
        to._showTarget = _showTarget;
    }
};

// Bindings that cannot be honoured: two names the blackboard lacks and one of the wrong kind.
class BrokenModule final : public TweenModule<BrokenModule> {
public:
    static void Reflect(Engine::TypeBuilder<BrokenModule>& type);

    bool RelativeValues() const override { return false; }
    void OnUpdate(float) override {}

    float _first = 7;
    float _second = 8;
    int _count = 5;

protected:
    void Activate() override {}
    void CopyValuesTo(BrokenModule& to) const override {
        to._first = _first;
        to._second = _second;
        to._count = _count;
    }
};

// A runtime with the tween engines, and authored objects and assets read from JSON text.
class RunnerTest : public TweenTest {
protected:
    std::vector<Engine::SceneObject*> Build(const std::string& objectsJson) {
        Engine::ReadContext ctx;
        ctx.resolveAsset = [this](const std::string& guid) { return runtime.Assets().Find(guid); };
        Engine::SceneData* data = runtime.FindSceneData(runtime.ActiveScene().Handle());
        auto roots = Engine::ContentLoader::BuildObjects(nlohmann::json::parse(objectsJson), data, ctx);
        data->roots.insert(data->roots.end(), roots.begin(), roots.end());
        runtime.Release(roots);
        return roots;
    }
    bool LoadAssets(const std::string& assetsJson) {
        return runtime.Assets().LoadJson({{"test-assets", nlohmann::json::parse(assetsJson)}});
    }
};

} // namespace TweeningTests
