#pragma once

#include <string>
#include <typeinfo>
#include <utility>

#include "engine/scene/Scene.h"

namespace tarnvale {

// One T, made on first use, which must be on the main thread. It lives until ReleaseInstance or else for ever, so that
// nothing depends on the order of destruction at exit.
template <class T>
class Singleton {
public:
    // Null while T's own constructor runs.
    static T* Instance() {
        CreateInstance();
        return sInstance;
    }

    static void CreateInstance() {
        if (IsCreate) return;
        IsCreate = true;
        sInstance = new T();
    }

    static void ReleaseInstance() {
        delete std::exchange(sInstance, nullptr);
        IsCreate = false;
    }

private:
    static inline T* sInstance = nullptr;
    static inline bool IsCreate = false;
};

// A class's name without its namespace.
std::string ClassNameOf(const std::type_info& type);

// The one component of its kind in the scene. A class that overrides OnCreate or OnDestroy calls these from its own.
template <class T>
class SceneSingleton : public Component {
public:
    // While set, Instance answers null.
    static inline bool s_debugDestroy = false;

    // Takes the scene's only T, or else makes one. Null when there is no scene.
    static T* Instance() {
        if (s_debugDestroy) return nullptr;
        CreateInstance();
        return static_cast<T*>(sInstance);
    }

    // The registered instance or null; never makes one, so it is safe while the scene is torn down.
    static T* Existing() { return static_cast<T*>(sInstance); }

    static void CreateInstance() {
        if (IsCreate || !Scene::Exists()) return;
        const std::vector<T*> found = Scene::Current().FindComponents<T>();
        if (found.size() > 1) {
            for (T* duplicate : found) duplicate->GetNode()->Destroy();
        }
        IsCreate = true;
        sInstance = found.size() == 1 ? found[0] : Node::Create("")->AddComponent<T>();
        sInstance->GetNode()->SetName(ClassNameOf(typeid(T)));
        Scene::Current().KeepAcrossLoads(sInstance->GetNode());
    }

    static void ReleaseInstance() {
        if (sInstance) sInstance->GetNode()->Destroy();
        Unregister();
    }

    ~SceneSingleton() override {
        if (sInstance == this) Unregister();
    }

    // The first to be created wins; a later one stays unregistered.
    void OnCreate() override {
        if (sInstance) return;
        sInstance = this;
        IsCreate = true;
        Init();
    }

    virtual void Init() {}
    void OnDestroy() override { Unregister(); }
    void OnApplicationQuit() override { Unregister(); }

private:
    static void Unregister() {
        sInstance = nullptr;
        IsCreate = false;
    }

    static inline SceneSingleton* sInstance = nullptr;
    static inline bool IsCreate = false;
};

}  // namespace tarnvale
