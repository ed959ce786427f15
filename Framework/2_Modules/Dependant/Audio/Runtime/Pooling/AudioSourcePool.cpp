/*
 * Lends out audio sources by moving entries between a free list and a playing list. Get puts the
 * entry it hands out at the end of the playing list, and Add moves it back. Nothing here reports
 * the end of a sound, so FreeUpPools has to run regularly to find sources that have stopped.
 * Entries are copied freely and matched by their source alone. All pools share one template
 * source, whose settings undo an override.
 */
#include "Framework/2_Modules/Dependant/Audio/Runtime/Pooling/AudioSourcePool.h"

#include <algorithm>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Startup.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/ComponentExt.h"

namespace Tavrin::Core::Runtime::Audio {

AudioSourcePool::Event::Event(Engine::SceneObject& parent, Engine::AudioMixerGroup* mixerGroup) {
    Engine::AudioSource* made = parent.AddComponent<Engine::AudioSource>();
    made->SetPlayOnCreate(false);
    made->SetOutput(mixerGroup);
    source.Reset(made);
}

// The output group is saved first because copying the settings may replace it, and the source
// would then play through the reference's group.
void AudioSourcePool::Event::Override(Engine::AudioSource& reference) {
    Engine::AudioSource* own = source.Get();
    if (!own) {
        return;
    }
    Engine::AudioMixerGroup* output = own->Output();
    ComponentExt::CopyComponentSettings(reference, *own);
    own->SetOutput(output);
    // Copying from the template counts as no override, so DefaultSetup clears the flag through
    // this same line.
    isOverrided = &reference != DefaultAudioSourceReference();
}

void AudioSourcePool::Event::DefaultSetup() {
    Override(*DefaultAudioSourceReference());
}

// A maximum of 0 or less becomes 1. Otherwise Get could find the playing list "full" while it is
// empty and read its last entry.
AudioSourcePool::AudioSourcePool(Engine::SceneObject* parent, Engine::AudioMixerGroup* mixerGroup,
                                 int maxSize)
    : _maxSize(std::max(maxSize, 1)), _parent(parent), _mixerGroup(mixerGroup) {
    _innerPool.reserve(static_cast<std::size_t>(_maxSize));
}

AudioSourcePool::Event AudioSourcePool::Get(std::span<IAudioEventCanceller* const> cancellers,
                                            bool ignoreFirstCancellation,
                                            Engine::AudioSource* referenceSorce) {
    // Sources die only with their parent; such entries are dropped rather than handed out.
    std::erase_if(_innerPool, [](const Event& e) { return !e.source; });
    Event e;
    if (!_innerPool.empty()) {
        e = std::move(_innerPool.back());
        _innerPool.pop_back();
    } else if (static_cast<int>(_outerPool.size()) >= _maxSize && _outerPool.back().source) {
        // With a maximum of 10 and ten sounds playing, the eleventh takes over the tenth's source
        // and the nine older sounds go on.
        e = std::move(_outerPool.back());
        _outerPool.pop_back();
    } else {
        Engine::SceneObject* parent = _parent.Get();
        if (!parent) {
            throw Engine::InvalidOperationError("The audio source pool's parent object was destroyed");
        }
        if (static_cast<int>(_outerPool.size()) >= _maxSize) {
            // The list is full but its last source is destroyed, so that entry makes way for a new
            // one and the list does not pass the maximum.
            _outerPool.pop_back();
        }
        e = Event(*parent, _mixerGroup);
    }
    e.cancellers.assign(cancellers.begin(), cancellers.end());
    e.ignoreFirstCancellation = ignoreFirstCancellation;
    if (referenceSorce) {
        e.Override(*referenceSorce);
    } else if (e.isOverrided) {
        // A reused source may still carry the settings of an earlier play's reference; a source
        // that was never overridden skips the copy.
        e.DefaultSetup();
    }
    // The list and the caller get separate copies that share one source, so changing the returned
    // cancellers does not affect the sweep.
    _outerPool.push_back(e);
    return e;
}

bool AudioSourcePool::Add(const Event& e) {
    // Without this check one source could be free twice and be handed to two plays at once.
    if (std::find(_innerPool.begin(), _innerPool.end(), e) != _innerPool.end()) {
        return false;
    }
    // e may live in the playing list, which the erase below shifts.
    Event entry = e;
    _innerPool.push_back(entry);
    if (auto it = std::find(_outerPool.begin(), _outerPool.end(), entry); it != _outerPool.end()) {
        _outerPool.erase(it);
    }
    if (Engine::AudioSource* s = entry.source.Get()) {
        s->SetClip(nullptr);
    }
    return true;
}

// The size is made signed before 1 is taken off, so an empty pool starts at -1 and the walk ends
// at once.
AudioSourcePool::Sweep::Sweep(AudioSourcePool& pool)
    : _pool(pool), _index(static_cast<int>(pool._outerPool.size()) - 1) {}

// Each call resumes where the last one returned, so an entry with two fired cancellers is reported
// twice and both get restored. Walking from the back keeps the index valid: removing an entry
// shifts only those already visited.
bool AudioSourcePool::Sweep::MoveNext() {
    auto& playing = _pool._outerPool;
    // The source of the reported canceller is stopped only now, on the step after the report; the
    // check further down then finds it not playing and frees it.
    if (_stopPending) {
        _stopPending = false;
        if (_index < static_cast<int>(playing.size())) {
            if (Engine::AudioSource* s = playing[static_cast<std::size_t>(_index)].source.Get()) {
                s->Stop();
            }
        }
        ++_canceller;
    }
    for (; _index >= 0; --_index, _entryBegun = false) {
        if (_index >= static_cast<int>(playing.size())) {
            // The list shrank under the walk; carry on from its new end.
            _index = static_cast<int>(playing.size());
            // The loop's own step then moves to the last entry: with two left, the index goes from
            // 2 to 1.
            continue;
        }
        Event& e = playing[static_cast<std::size_t>(_index)];
        if (!_entryBegun) {
            _entryBegun = true;
            _canceller = 0;
            _skipCheck = e.ignoreFirstCancellation;
            // The flag covers a single sweep: this one skips the entry's cancellers altogether,
            // and from the next one on they count.
            e.ignoreFirstCancellation = false;
        }
        if (!_skipCheck) {
            for (; _canceller < e.cancellers.size(); ++_canceller) {
                IAudioEventCanceller* c = e.cancellers[_canceller];
                if (c && c->Cancelled()) {
                    _current = c;
                    _stopPending = true;
                    return true;
                }
            }
        }
        Engine::AudioSource* s = e.source.Get();
        if (!s) {
            // An entry whose source is destroyed is dropped, not freed, as it has nothing left to
            // reuse.
            playing.erase(playing.begin() + _index);
        } else if (!s->IsPlaying()) {
            _pool.Add(e);
        }
    }
    _current = nullptr;
    return false;
}

// Each pool's walk must run to its end, since stopping and freeing happen as it advances.
void AudioSourcePool::FreeUpPools(std::span<AudioSourcePool* const> pools,
                                  std::unordered_set<IAudioEventCanceller*>& cancellers) {
    cancellers.clear();
    for (AudioSourcePool* pool : pools) {
        if (!pool) {
            continue;
        }
        for (IAudioEventCanceller* c : pool->FreeUpSources()) {
            cancellers.insert(c);
        }
    }
    // Restoring waits until all pools are swept. Done earlier, a canceller shared by sounds in two
    // pools would stop those in the first and look unfired to the second.
    for (IAudioEventCanceller* c : cancellers) {
        c->Restore();
    }
}

void AudioSourcePool::StaticInit() {
    Engine::SceneObject* object = Engine::SceneObject::Create("DefaultAudioSource");
    Engine::AudioSource* source = object->AddComponent<Engine::AudioSource>();
    source->SetPlayOnCreate(false);
    object->KeepAcrossLoads();
    object->SetActive(false);
    _defaultAudioSourceReference.Reset(source);
}

// Made on demand, so a template that was destroyed is replaced on the next request.
Engine::AudioSource* AudioSourcePool::DefaultAudioSourceReference() {
    if (!_defaultAudioSourceReference) {
        StaticInit();
    }
    return _defaultAudioSourceReference.Get();
}

ENGINE_STARTUP(BeforeFirstScene, "DefaultAudioSource") {
    // Made once, also when something asked for it earlier.
    AudioSourcePool::DefaultAudioSourceReference();
}

} // namespace Tavrin::Core::Runtime::Audio
