/*
 * Turns the state of each model into one dictionary entry under the model's GUID, and back. On
 * writing, live lists inside the member records become Nrbf lists; on reading, those become plain
 * vectors for SetState. Deserialize fills the dictionary before it restores the listed models, and
 * the public LoadModel can later restore a run-time model from the same dictionary. Serialize
 * rebuilds that dictionary, so an entry whose model is in neither list is gone afterwards.
 */
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/DataModelSave.h"

#include <memory>
#include <string>
#include <unordered_set>

#include <fmt/format.h>

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Serialization/NrbfCodec.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/VersionedList.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/SaveCast.h"

namespace Tavrin::Saving::Runtime {

using MVVM::Runtime::DataModel;

ENGINE_REFLECT(DataModel::MemberSave) {
    type.Name("Tavrin.MVVM.Runtime.DataModel.MemberSave")
        .Module("Tavrin.MVVM.Runtime")
        .Field("guid", &DataModel::MemberSave::guid)
        .Field("data", &DataModel::MemberSave::data);
}
void DataModelSave::Reflect(Engine::TypeBuilder<DataModelSave>& type) {
    type.Name("Tavrin.Saving.Runtime.DataModelSave")
        .Module("Tavrin.Saving.Runtime")
        .Base<AdaptableSave>()
        .Field("_models", &DataModelSave::_models)
        .Alias("_editorModels");
}
ENGINE_REFLECT_MEMBER(DataModelSave);

namespace {
// A collection member's state is its live list; files hold a generic list of the elements.
template <typename E>
bool ListToStream(const std::any& data, std::any& out) {
    // The pointer form of any_cast gives null on another type instead of throwing, which lets the
    // caller try one element type after another. A null list is written as an empty one.
    if (const auto* list = std::any_cast<std::shared_ptr<MVVM::Runtime::VersionedList<E>>>(&data)) {
        out = *list ? Engine::Nrbf::List<E>((*list)->Items()) : Engine::Nrbf::List<E>();
        return true;
    }
    return false;
}
template <typename E>
bool ListFromStream(const std::any& data, std::any& out) {
    if (const auto* list = std::any_cast<Engine::Nrbf::List<E>>(&data)) {
        // The result is a std::vector, not the VersionedList that ListToStream takes, so the two
        // conversions are not exact inverses.
        out = std::vector<E>(list->begin(), list->end());
        return true;
    }
    return false;
}

std::any ToStream(const std::any& data) {
    std::any out;
    // A std::any holds one exact type, so at most one of these matches. Data that is no such list
    // passes through unchanged.
    if (ListToStream<bool>(data, out) || ListToStream<std::int32_t>(data, out) ||
        ListToStream<std::string>(data, out)) {
        return out;
    }
    return data;
}

std::any FromStream(const std::any& data) {
    std::any out;
    if (ListFromStream<bool>(data, out) || ListFromStream<std::int32_t>(data, out) ||
        ListFromStream<std::string>(data, out)) {
        return out;
    }
    return data;
}
} // namespace

std::vector<DataModelSave::Entry> DataModelSave::Serialize() {
    _runtimeData.Clear();
    auto add = [&](DataModel* model) {
        if (!model) {
            return;
        }
        std::vector<DataModel::MemberSave> state = model->GetState();
        for (auto& record : state) {
            record.data = ToStream(record.data);
        }
        // Add rather than Set: two models with the same GUID, or one model in both lists, end in a
        // duplicate-key error instead of one state replacing the other.
        _runtimeData.Add(model->GUID(), std::any(std::move(state)));
    };
    for (DataModel* model : _models) {
        add(model);
    }
    for (DataModel* model : RuntimeModels) {
        add(model);
    }
    return _runtimeData.ToSave();
}

void DataModelSave::Deserialize(std::vector<Entry> entries) {
    // Must come before the entries are moved into _file. A repeated key throws here, before a
    // model has been changed.
    _runtimeData.FromSave(entries);
    _file = std::move(entries);
    std::vector<std::string> problems;
    std::unordered_set<std::string> claimed;
    std::string missing;
    for (DataModel* model : _models) {
        if (!model) {
            continue;
        }
        if (_runtimeData.Contains(model->GUID())) {
            // A set, so that two models with the same GUID claim one entry and the comparison with
            // Count() stays right.
            claimed.insert(model->GUID());
        } else {
            missing += missing.empty() ? model->GUID() : ", " + model->GUID();
        }
        LoadModel(model, problems);
    }
    // Run-time models are not restored here, but their entries count as claimed so that they don't
    // look like leftovers of a damaged GUID.
    for (DataModel* model : RuntimeModels) {
        if (model && _runtimeData.Contains(model->GUID())) {
            claimed.insert(model->GUID());
        }
    }
    // A model added since has no entry; one whose GUID got damaged leaves an entry nobody claims.
    if (!missing.empty() && claimed.size() < _runtimeData.Count()) {
        // With entries A and B and listed models A and C, one of two entries is claimed and C is
        // missing, so this is reported. With entry A alone, C takes its defaults without a report.
        problems.push_back(fmt::format("no entry for the model {0} but entries no model claims; it takes its "
                                       "defaults",
                                       missing));
    }
    for (auto& problem : problems) {
        ReportUnreadPart(std::move(problem));
    }
}

void DataModelSave::LoadModel(DataModel* model) {
    std::vector<std::string> problems;
    LoadModel(model, problems);
    for (auto& problem : problems) {
        ReportUnreadPart(std::move(problem));
    }
}

void DataModelSave::LoadModel(DataModel* model, std::vector<std::string>& problems) {
    if (!model) {
        return;
    }
    const std::any* stored = _runtimeData.Find(model->GUID());
    if (!stored) {
        model->SetDefaultState();
        return;
    }
    const auto* records = std::any_cast<std::vector<DataModel::MemberSave>>(stored);
    if (!records) {
        ThrowInvalidCast(stored->has_value() ? std::type_index(stored->type())
                                             : std::type_index(typeid(void)),
                         typeid(std::vector<DataModel::MemberSave>));
    }
    // Works on a copy, so the dictionary keeps its Nrbf lists and the same model can be loaded
    // from it again.
    std::vector<DataModel::MemberSave> state = *records;
    for (auto& record : state) {
        record.data = FromStream(record.data);
    }
    model->SetState(state, problems);
}

} // namespace Tavrin::Saving::Runtime
