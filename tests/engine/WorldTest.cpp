/*
 * Checks animation, physics, particles, cameras and model parsing without a window. The fixture
 * owns a scene, registers the world elements and builds nodes from short XML texts, so a test sets
 * up a world, lets time pass with Run and reads the state. What listeners report is gathered in
 * one list of strings that the tests compare in order. The model tests need no scene: they pack a
 * small glTF file in memory, intact or with one fault, and parse it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/world/Camera.h"
#include "engine/world/DrawList.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/Physics.h"

namespace tarnvale {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class WorldTest : public testing::Test {
protected:
    WorldTest() { RegisterWorldElements(); }

    static Node* Build(std::string_view xml) { return Instantiate(ParseTemplate(xml, "test")); }

    /// One bone, which "Swing" lifts by 2 in its one second.
    Animator* BuildActor() {
        auto model = std::make_shared<Model>();
        model->bones = {{"Root"}};
        model->clips = {{"Idle", 0.5f},
                        {"Swing", 1, {{0, Model::Track::Target::Position, {0, 1}, {Vec4(0), {0, 2, 0, 0}}}}}};
        Node* node = Build(R"(<node active="false"/>)");
        node->AddComponent<MeshRenderer>()->SetModel(model);
        auto* animator = node->AddComponent<Animator>();
        animator->Configure(*ParseTemplate(R"(<Animator start="Idle">
                                                <state trigger="IDLE" clip="Idle" loop="true"/>
                                                <state trigger="ATTACK" clip="Swing" next="Idle"/>
                                              </Animator>)",
                                           "actor"));
        animator->onEvent.Add([this](const std::string& name) { events.push_back(name); });
        node->SetActive(true);
        return animator;
    }

    Scene scene;
    std::vector<std::string> events;
};

TEST_F(WorldTest, AnimatorPlaysATriggerAtItsSpeedAndMovesOn) {
    Animator* animator = BuildActor();
    animator->AddEvent("Swing", 0.5f, "Hit");
    animator->AddEvent("Swing", 0.99f, "Done");
    animator->SetTrigger("ATTACK");
    animator->SetSpeed(2);
    scene.Run(0.2f);
    // At speed 2, 0.2 seconds play 0.4 of the clip, and 0.4 of the lift by 2 is 0.8.
    EXPECT_NEAR(animator->CurrentPose()[0].position.y, 0.8f, 0.01f);

    animator->SetSpeed(0);
    // The clip stands at 0.4, short of the first event, so no amount of time may fire one.
    scene.Run(5);
    EXPECT_EQ(animator->StateName(), "Swing");
    EXPECT_THAT(events, ElementsAre());

    animator->SetSpeed(2);
    // The remaining 0.6 of the clip takes 0.3 seconds. "Done" lies so close to the end that one
    // frame can pass both; it must still be reported before the state moves on.
    scene.Run(3);
    EXPECT_THAT(events, ElementsAre("Hit", "Done"));
    EXPECT_EQ(animator->StateName(), "Idle");
}

TEST_F(WorldTest, AnimatorRepeatsALoopsEventsAndKeepsATriggerWhileInactive) {
    Animator* animator = BuildActor();
    animator->AddEvent("Idle", 0.25f, "Step");
    // Three full rounds of the half-second clip take 1.5 seconds, and the 0.1 left over does not
    // reach the event a fourth time.
    scene.Run(1.6f);
    EXPECT_EQ(events.size(), 3u);

    // No time passes here, so the state must be right as soon as the node is active. The second
    // round begins in Swing and expects Idle, so activation also goes back to the start state.
    for (const bool withdrawn : {false, true}) {
        animator->GetNode()->SetActive(false);
        animator->SetTrigger("ATTACK");
        if (withdrawn) animator->ResetTrigger("ATTACK");
        animator->GetNode()->SetActive(true);
        EXPECT_EQ(animator->StateName(), withdrawn ? "Idle" : "Swing");
    }
}

TEST_F(WorldTest, ARayThroughAScreenPointMeetsTheNearestRunningColliderOfItsLayers) {
    Node* root = Build(R"(<node>
        <node position="0 10 -10" rotation="45 0 0"><Camera fov="40"/></node>
        <node name="Ground"><BoxCollider center="0 -0.5 0" size="40 1 40"/></node>
        <node name="Crate" layer="PROPS" position="3 0 0" rotation="0 45 0" scale="2"><BoxCollider/></node>
      </node>)");
    // The camera looks down at 45 degrees to the origin. The point lies on the ground's top face
    // and inside the crate, so one ray can test both.
    const Vec3 onScreen = Camera::Main()->WorldToScreenPoint({3, 0, 0});
    EXPECT_GT(onScreen.x, ScreenSize().x / 2);
    EXPECT_GT(Camera::Main()->WorldToScreenPoint({3, 1, 0}).y, onScreen.y);
    const Ray ray = Camera::Main()->ScreenPointToRay(onScreen);

    EXPECT_EQ(Physics::Raycast(ray, 100).value().node->Name(), "Crate");
    EXPECT_LT(glm::distance(Physics::Raycast(ray, 100, LayerMask("Default")).value().point, Vec3(3, 0, 0)), 0.01f);
    // The camera is about 14.5 from the point, the root of 9 + 100 + 100, so a reach of 5 ends in
    // the air.
    EXPECT_FALSE(Physics::Raycast(ray, 5));
    // The crate is 2 wide and turned by 45 degrees, so its bounds reach 1.41 along x and z. The
    // ray is 1.2 off on both axes, within the bounds, but the box itself ends where the two
    // offsets add up to 1.41.
    EXPECT_FALSE(Physics::Raycast({{4.2f, 5, 1.2f}, -kUp}, 100, LayerMask("PROPS")))
        << "inside the bounds, beside the box";
    root->Require<BoxCollider>("Crate")->SetEnabled(false);
    EXPECT_EQ(Physics::Raycast(ray, 100).value().node->Name(), "Ground");
}

// The wall is only 0.1 thick, so a body this fast can be in front of it before a step and behind
// it after. Comparing end positions alone would miss it. The normal points back at the body.
TEST_F(WorldTest, AFastBodyReportsAThinWallOnce) {
    Node* root = Build(R"(<node>
        <node name="Wall" position="0 0 5.5"><BoxCollider size="4 4 0.1"/></node>
        <node name="Shot"><BoxCollider/><Rigidbody/></node>
      </node>)");
    auto* body = root->Require<Rigidbody>("Shot");
    body->onCollision.Add([&](const Contact& contact) {
        events.push_back(contact.node->Name());
        EXPECT_EQ(contact.normal, -kForward);
    });
    body->AddImpulse(kForward * 100.0f);
    scene.Run(1);
    EXPECT_THAT(events, ElementsAre("Wall"));
}

TEST_F(WorldTest, ParticlesPauseEndAndStartAgainOnActivation) {
    Node* root =
        Build(R"(<node><Camera/><node name="Fx" position="0 0 9"><ParticleSystem count="4" life="1"/></node></node>)");
    const auto shown = [] { return DrawList(*Camera::Main()).quads.size(); };
    auto* system = root->Require<ParticleSystem>("Fx");
    system->Pause();
    scene.Run(2);
    // Two seconds are twice the life of a particle, so all four remain only if a pause also stops
    // their ageing.
    EXPECT_EQ(shown(), 4u);
    system->Play();
    scene.Run(2);
    EXPECT_EQ(shown(), 0u);
    system->GetNode()->SetActive(false);
    system->GetNode()->SetActive(true);
    // No frame runs in between: activation itself must bring the particles back.
    EXPECT_EQ(shown(), 4u);
}

// Only the first cube counts. The others are behind the camera, far to its side, on the excluded
// layer or inactive.
TEST_F(WorldTest, ACameraGathersOnlyWhatIsInViewAndOnItsLayers) {
    Build(R"(<node><Camera except="HIDDEN"/>
        <node position="0 0 9"><MeshRenderer model="cube"/></node>
        <node position="0 0 -9"><MeshRenderer model="cube"/></node>
        <node position="90 0 9"><MeshRenderer model="cube"/></node>
        <node position="0 0 9" layer="HIDDEN"><MeshRenderer model="cube"/></node>
        <node position="0 0 9" active="false"><MeshRenderer model="cube"/></node>
      </node>)");
    EXPECT_EQ(DrawList(*Camera::Main()).meshes.size(), 1u);
}

// Three corners of three 4-byte floats make the 36 bytes that the buffer, its view and the
// accessor agree on. The malformed cases replace parts of this text, so its exact spelling
// matters.
constexpr std::string_view kTriangle = R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],"nodes":[{"mesh":0}],
    "meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],"buffers":[{"byteLength":36}],
    "bufferViews":[{"buffer":0,"byteLength":36}],
    "accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"}]})";

std::string Glb(std::string json, float width = 1) {
    const auto word = [](size_t value) {
        const auto bytes = std::bit_cast<std::array<char, 4>>(static_cast<uint32_t>(value));
        return std::string(bytes.begin(), bytes.end());
    };
    const auto corners = std::bit_cast<std::array<char, 36>>(std::array<float, 9>{0, 0, 0, width, 0, 0, 0, 1, 0});
    // Chunks must end on a multiple of four bytes. This adds one to four spaces, so a length that
    // already fits grows by four and still fits.
    json.append(4 - json.size() % 4, ' ');
    // The explicit length of 4 takes in the terminating zero, which belongs to the chunk's type.
    const std::string chunks = word(json.size()) + "JSON" + json + word(corners.size()) + std::string("BIN", 4) +
                               std::string(corners.begin(), corners.end());
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

TEST(ModelTest, IsMirroredIntoLeftHandedSpaceWithItsFacesStillOutward) {
    const Model model = ParseModel(Glb(std::string(kTriangle)), "sail.glb");
    const auto corner = [&](int i) { return model.vertices[model.indices[i]].position; };
    EXPECT_EQ(model.bounds.min, Vec3(-1, 0, 0));
    // Negating x alone would turn the face round: (-1, 0, 0) cross (0, 1, 0) points along -z. The
    // order of the corners must be swapped too for it to point forward.
    EXPECT_EQ(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), kForward);
}

TEST(ModelTest, AMalformedOneIsAnErrorThatNamesTheFile) {
    const auto with = [](std::string_view from, std::string_view to) { return Glb(ReplaceAll(kTriangle, from, to)); };
    std::string overlong = Glb(std::string(kTriangle));
    // Four bytes before the type stands the low byte of the chunk's length. It goes from 36 to 44,
    // past the end of the file.
    overlong[overlong.rfind("BIN") - 4] += 8;
    const std::string nested = std::string(100'000, '[') + "1" + std::string(100'000, ']');
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {overlong, "cut short"},
        {with(R"("mesh":0)", R"("mesh":0,"extras":)" + nested), "nested"},
        {with(R"("buffer":0,"byteLength":36)", R"("buffer":0,"byteLength":24)"), "accessor 0"},
        {Glb(std::string(kTriangle), std::nanf("")), "not finite"},
        {Glb(std::string(kTriangle)).substr(0, 100), ""},
        {with(R"("count":3)", R"("count":4)"), "accessor 0"},
        {with(R"("mesh":0)", R"("mesh":7)"), "mesh 7"},
        {with(R"("mesh":0)", R"("mesh":0,"children":[0])"), "two parents"},
        {with(R"([{"byteLength":36}])", R"([{"byteLength":36,"uri":"other.bin"}])"), ""},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { ParseModel(each.first, "sail.glb"); },
                    ThrowsMessage<AssetError>(AllOf(HasSubstr("sail.glb"), HasSubstr(each.second))));
    }
}

}  // namespace
}  // namespace tarnvale
