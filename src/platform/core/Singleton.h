/*
 * Instance returns the cached object if there is one, and otherwise searches the current world,
 * creating a game object with the component when the search finds nothing. The cache, the lock and
 * the search exist once for each T, while the quitting flag is shared by all of them. Callers must
 * be ready for null after SetQuitting(true).
 */
#pragma once
// The single-instance base of the root manager and the data containers.
// Instance finds the one object of type T in the world or creates it, under a
// per-type lock; once the application quits it answers nothing.
#include "platform/core/Component.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/TypeName.h"
#include "platform/core/World.h"

#include <atomic>
#include <mutex>

namespace platform {

// Non-generic part shared by every Singleton<T>: the quitting flag.
class SingletonBase : public Component {
public:
    static bool Quitting() { return quitting_.load(); }
    static void SetQuitting(bool quitting) { quitting_.store(quitting); }

private:
    static inline std::atomic<bool> quitting_{false};
};

template <class T>
class Singleton : public SingletonBase {
public:
    static T* Instance() {
        if (SingletonBase::Quitting()) {
            Log::Warning(Format("[{0}<{1}>] Instance will not be returned because the application is quitting.",
                                "Singleton", TypeName<T>()));
            return nullptr;
        }
        std::lock_guard lock(Lock());
        if (T* existing = instance_.Get()) return existing;
        instance_ = FindOrCreate();
        return instance_.Get();
    }
    static T* GetInstance() { return Instance(); }

    bool Persistent() const { return persistent_; }
    // Awake reads this flag, so a change made after Awake neither marks nor unmarks the object.
    void SetPersistent(bool persistent) { persistent_ = persistent; }

protected:
    virtual void OnAwake() {}

    // Derived classes put their start-up work in OnAwake; one that overrides Awake itself skips
    // the persistence mark unless it calls this version.
    void Awake() override {
        if (persistent_) GetWorld().MarkPersistent(GetGameObject());
        OnAwake();
    }

private:
    // Recursive, because creating the object can lead back to Instance on the same thread, where a
    // plain mutex would deadlock.
    static std::recursive_mutex& Lock() {
        static std::recursive_mutex lock;
        return lock;
    }

    static T* FindOrCreate() {
        std::vector<T*> found = World::Current().template FindObjectsOfType<T>(true);
        if (found.empty()) {
            Log::Info(Format("[{0}<{1}>] An instance is needed in the scene and no existing instances were found, "
                             "so a new instance will be created.",
                             "Singleton", TypeName<T>()));
            GameObject* object = GameObject::Create(Format("({0}){1}", "Singleton", TypeName<T>()));
            return object->AddComponent<T>();
        }
        if (found.size() > 1) {
            Log::Warning(Format("[{0}<{1}>] There should never be more than one {2} of type {3} in the scene, but {4} "
                                "were found. The first instance found will be used, and all others will be destroyed.",
                                "Singleton", TypeName<T>(), "Singleton", TypeName<T>(), found.size()));
            // Starts at 1 to spare the first instance: of three found, the second and third go.
            // Destroy is given the whole game object, so other components on it go as well.
            for (size_t i = 1; i < found.size(); ++i) GameObject::Destroy(&found[i]->GetGameObject());
        }
        return found.front();
    }

    static inline Ref<T> instance_;
    bool persistent_ = true;
};

}  // namespace platform
