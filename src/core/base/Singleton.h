#pragma once

#include <utility>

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

}  // namespace tarnvale
