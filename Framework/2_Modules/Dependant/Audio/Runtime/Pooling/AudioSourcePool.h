#pragma once

#include <span>
#include <unordered_set>
#include <vector>

#include "Engine/Core/Object.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/Cancellers/IAudioEventCanceller.h"

namespace Engine {
class AudioMixerGroup;
class AudioSource;
class SceneObject;
} // namespace Engine

namespace Tavrin::Core::Runtime::Audio {

// The sources of one mixer group: free ones, and playing ones in the order they started. Past the
// maximum the most recent sound is cut to make room; a per-frame sweep stops cancelled sounds and
// takes finished ones back.
class AudioSourcePool {
public:
    static constexpr int DEFAULT_MAX_SIZE = 10;

    // One pooled source with the data of its current play.
    struct Event {
        // A new source on parent, silent on creation, sending to the group.
        Event(Engine::SceneObject& parent, Engine::AudioMixerGroup* mixerGroup);
        Event() = default;

        // Takes every setting of the reference but keeps this source's output group.
        void Override(Engine::AudioSource& reference);
        // Back to the template's settings.
        void DefaultSetup();

        // A source belongs to one entry only, so it names the entry.
        friend bool operator==(const Event& a, const Event& b) { return a.source == b.source; }

        Engine::Ref<Engine::AudioSource> source;
        std::vector<IAudioEventCanceller*> cancellers;
        bool ignoreFirstCancellation = false;
        // The source carries settings of a reference other than the template.
        bool isOverrided = false;
    };

    // The cancellers one pool's sweep found fired. The sweep runs while this is walked: each step
    // stops or releases sources, so a walk cut short leaves the rest of the pool unswept.
    class Sweep {
    public:
        explicit Sweep(AudioSourcePool& pool);
        bool MoveNext();
        IAudioEventCanceller* Current() const { return _current; }

        class iterator {
        public:
            using value_type = IAudioEventCanceller*;
            using difference_type = std::ptrdiff_t;
            iterator() = default;
            explicit iterator(Sweep* sweep) : _sweep(sweep) { Advance(); }
            IAudioEventCanceller* operator*() const { return _sweep->Current(); }
            iterator& operator++() {
                Advance();
                return *this;
            }
            void operator++(int) { Advance(); }
            friend bool operator==(const iterator& a, const iterator& b) { return a._sweep == b._sweep; }

        private:
            void Advance() {
                if (_sweep && !_sweep->MoveNext()) {
                    _sweep = nullptr;
                }
            }
            Sweep* _sweep = nullptr;
        };
        iterator begin() { return iterator(this); }
        iterator end() { return iterator(); }

    private:
        AudioSourcePool& _pool;
        int _index;
        std::size_t _canceller = 0;
        bool _entryBegun = false;
        bool _skipCheck = false;
        bool _stopPending = false;
        IAudioEventCanceller* _current = nullptr;
    };

    AudioSourcePool(Engine::SceneObject* parent, Engine::AudioMixerGroup* mixerGroup,
                    int maxSize = DEFAULT_MAX_SIZE);

    // A source for a new play: a free one, else a new one below the maximum, else the most recently
    // started one, cut. With a reference its settings are taken; without one an overridden source
    // gets the template's settings back.
    Event Get(std::span<IAudioEventCanceller* const> cancellers, bool ignoreFirstCancellation,
              Engine::AudioSource* referenceSorce);
    // Releases a playing entry; false when an equal entry is already free.
    bool Add(const Event& e);
    Sweep FreeUpSources() { return Sweep(*this); }
    // Sweeps every pool in order and restores each canceller that fired, once.
    static void FreeUpPools(std::span<AudioSourcePool* const> pools,
                            std::unordered_set<IAudioEventCanceller*>& cancellers);

    // Made before the first scene: the inactive, persistent "DefaultAudioSource" whose source is the
    // template of unmodified settings. Made again if it was destroyed.
    static void StaticInit();
    static Engine::AudioSource* DefaultAudioSourceReference();

    int MaxSize() const { return _maxSize; }
    Engine::AudioMixerGroup* MixerGroup() const { return _mixerGroup; }
    Engine::SceneObject* Parent() const { return _parent.Get(); }
    const std::vector<Event>& Free() const { return _innerPool; }
    const std::vector<Event>& Playing() const { return _outerPool; }

private:
    int _maxSize;
    Engine::Ref<Engine::SceneObject> _parent;
    Engine::AudioMixerGroup* _mixerGroup;
    std::vector<Event> _innerPool;
    std::vector<Event> _outerPool;
    inline static Engine::Ref<Engine::AudioSource> _defaultAudioSourceReference;
};

} // namespace Tavrin::Core::Runtime::Audio
