/*
 * Builds the XML templates of five sample folders and checks that their models and effects can be
 * loaded. The fixture first swaps in the sample tables; the test then instantiates a template,
 * looks at the renderers in its node tree, walks the template's elements for effect names and
 * destroys the node.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/world/MeshRenderer.h"
#include "support/FightFixture.h"
#include "support/Tables.h"

namespace tarnvale {
namespace {

/// Headless fights never read a static mesh, and meet only some of the effects.
class SampleScenery : public FightFixture {
protected:
    void LoadContent() override {
        DataManager::ReleaseInstance();
        LoadSampleTables();
    }

    /// Follows the effects that the element and its children name.
    static void ExpectEffectsExist(const Element& element) {
        for (const char* attribute : {"effect", "hitEffect"}) {
            if (element.Has(attribute)) {
                EXPECT_TRUE(LoadTemplate(element.String(attribute))) << element.Place();
            }
        }
        for (const Element& child : element.Children()) ExpectEffectsExist(child);
    }
};

TEST_F(SampleScenery, EveryTemplateBuildsWithItsModelsAndEffects) {
    for (const char* folder : {"characters", "fx", "prefabs/battlescene", "prefabs/godweapon", "ui3d"}) {
        const std::vector<std::string> paths = Assets::List(folder, ".xml");
        // An empty list would let the inner loop pass without building anything.
        EXPECT_FALSE(paths.empty()) << folder;
        for (const std::string& path : paths) {
            Node* node = Instantiate(path);
            // An assert, because the next lines dereference the node.
            ASSERT_TRUE(node) << path;
            for (MeshRenderer* renderer : node->GetComponentsInChildren<MeshRenderer>()) {
                EXPECT_TRUE(renderer->GetModel()) << path;
            }
            ExpectEffectsExist(*LoadTemplate(path));
            node->Destroy();
        }
    }
}

}  // namespace
}  // namespace tarnvale
