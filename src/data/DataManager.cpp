/*
 * Loads the client's tables and finds assets, looking in the table package before the built-in
 * resources. StartLoadAssetBundles puts a Loader into the current scene; its first update opens
 * the package and later ones run one step each until all are done. LoadNow does the same work in
 * one call. Until the package is open, Load and ReadAsset find nothing.
 */
#include "data/DataManager.h"

#include <algorithm>

#include "data/CsvReader.h"
#include "data/TableSource.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/host/Device.h"
#include "engine/host/Prefs.h"
#include "engine/scene/Scene.h"

namespace tarnvale {

namespace {

constexpr std::string_view kPackageFolder = "package";
constexpr float kStepsForFullBar = 24;

}  // namespace

/// Gives the data manager its frames until loading has ended.
class DataManager::Loader : public Component {
public:
    void OnUpdate() override {
        DataManager* tables = Tables();
        if (tables->IsAssetBundleLoaded()) {
            tables->RunNextStep();
            if (tables->IsLoadingFinish()) Destroy();
        } else if (!tables->LoadAssetBundles()) {
            // The loader removes itself before reporting, so a package that cannot be opened is
            // not tried again in every frame.
            Destroy();
            if (tables->onPackageFailure)
                tables->onPackageFailure("The game's data files are missing. Please install the game again.");
        }
    }
};

std::string GameTxt(uint32_t id) {
    return Tables()->GetGameText(id);
}

DataManager::DataManager() : _szLan(Device::LanguageName()) {}

void DataManager::StartLoadAssetBundles() {
    Scene::Current().Service<Loader>();
}

bool DataManager::LoadAssetBundles() {
    // The package counts as open once at least one packed table is listed in its folder.
    _bLoadAssetBundlesSuccess = !Assets::List(kPackageFolder, kPackedTableExtension).empty();
    if (!_bLoadAssetBundlesSuccess)
        Log::Error("The table package {0} cannot be opened", (Assets::Folder() / kPackageFolder).string());
    return _bLoadAssetBundlesSuccess;
}

void DataManager::RunNextStep() {
    // While the start-up notice is showing, the loader keeps calling but no step is used up. After
    // the last step this return also keeps onLoadingFinish from being called twice.
    if (_bWaitingCNCPShow || _bLoadingGameDataSuccess) return;
    // The counter moves on before the step runs, so steps go from 0 to kLoadingSteps - 1 and none
    // is run twice.
    LoadStep(_uLoadingGameDataStep++, Source());
    _bLoadingGameDataSuccess = _uLoadingGameDataStep == kLoadingSteps;
    if (_bLoadingGameDataSuccess && onLoadingFinish) onLoadingFinish();
}

bool DataManager::LoadNow() {
    if (!LoadAssetBundles()) return false;
    // Marks the stepwise loading as finished, so RunNextStep has nothing left to do. A table that
    // fails afterwards shows only in the return value.
    _uLoadingGameDataStep = kLoadingSteps;
    _bLoadingGameDataSuccess = true;
    return LoadAll(Source());
}

float DataManager::GetLoadingPercent() const {
    // Step 6 gives 0.25; from step 24 on the bar stays at 1.
    return std::min(static_cast<float>(_uLoadingGameDataStep) / kStepsForFullBar, 1.0f);
}

const Template* DataManager::Load(std::string_view path) const {
    if (!_bLoadAssetBundlesSuccess || path.empty()) return nullptr;
    const Template* packaged = LoadTemplate(Format("{0}/{1}", kPackageFolder, PackageAssetName(path)));
    return packaged ? packaged : LoadTemplate(path);
}

Node* DataManager::LoadAndInst(std::string_view path, const Vec3& position, const Quat& rotation) const {
    const Template* source = Load(path);
    return source ? Instantiate(source, position, rotation) : nullptr;
}

std::optional<std::string> DataManager::ReadAsset(std::string_view path) const {
    if (!_bLoadAssetBundlesSuccess) return std::nullopt;
    std::optional<std::string> packaged = Assets::ReadFromPackage(path);
    return packaged ? packaged : Assets::Read(path);
}

TableSource DataManager::Source() const {
    // The source keeps a pointer to this manager and must not outlive it.
    return TableSource([this](std::string_view path) { return ReadAsset(path); });
}

CsvReader DataManager::LoadSceneCfg(uint32_t idScene) const {
    return Source().Open(Format("@scene ({0})", idScene));
}

void DataManager::SaveLanguageCode(uint32_t code) {
    Prefs::SetInt("LanguageCode", static_cast<int32_t>(code));
    Prefs::Save();
    // The preference is stored even for an unchanged code; only the reload of the game texts is
    // spared.
    if (code == _uLanguageCode) return;
    _uLanguageCode = code;
    LoadStep(kGameTextStep, Source());
}

}  // namespace tarnvale
