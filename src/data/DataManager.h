#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/Singleton.h"
#include "data/TableSet.h"
#include "engine/base/Math.h"

namespace tarnvale {

class CsvReader;
class Element;
class Node;

/// The client's tables. At start-up it opens the table package and loads one step in each frame, so that the loading
/// window keeps drawing; afterwards it also finds templates by path.
class DataManager : public Singleton<DataManager>, public TableSet {
public:
    DataManager();

    /// Starts opening the package, which takes a frame of the current scene; the loading steps follow.
    void StartLoading() { StartLoadAssetBundles(); }
    void StartLoadAssetBundles();
    bool IsAssetBundleLoaded() const { return _bLoadAssetBundlesSuccess; }
    /// The start-up notice is over: the loading steps may run.
    void OnCNCPShowFinish() { _bWaitingCNCPShow = false; }
    bool IsLoadingFinish() const { return _bLoadingGameDataSuccess; }
    /// From 0 to 1; the bar is full a few steps before the end.
    float GetLoadingPercent() const;
    /// Opens the package and loads everything at once, without a scene or callbacks. False when anything failed.
    bool LoadNow();
    void Check() {}

    /// The template at a path: the package's, else the built-in one. Null until the package is open.
    const Element* Load(std::string_view path) const;
    Node* LoadAndInst(std::string_view path, const Vec3& position, const Quat& rotation) const;
    /// An enciphered scene table; invalid when there is none.
    CsvReader LoadSceneCfg(uint32_t idScene) const;

    uint32_t GetLanguageCode() { return _uLanguageCode = GameText::kDisplaySlot; }
    /// The name of the device's language.
    const std::string& GetLan() const { return _szLan; }
    /// Stores the preference and, when the code is new, reloads the game texts.
    void SaveLanguageCode(uint32_t code);

    /// Called once, after the last loading step.
    std::function<void()> onLoadingFinish;
    /// Called when the package cannot be opened, with a message for the player. No game text is available then.
    std::function<void(const std::string& message)> onPackageFailure;

    uint32_t _uLanguageCode = GameText::kDisplaySlot;
    uint32_t _uLoadingGameDataStep = 0;
    bool _bWaitingCNCPShow = true;

private:
    class Loader;

    bool LoadAssetBundles();
    void RunNextStep();
    std::optional<std::string> ReadAsset(std::string_view path) const;
    TableSource Source() const;

    std::string _szLan;
    bool _bLoadAssetBundlesSuccess = false;
    bool _bLoadingGameDataSuccess = false;
};

/// Never null; the tables are empty until they are loaded.
inline DataManager* Tables() {
    return DataManager::Instance();
}

}  // namespace tarnvale
