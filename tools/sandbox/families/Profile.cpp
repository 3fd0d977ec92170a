// A role's name and portrait.
#include "engine/base/Strings.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

// Changes a role's name or portrait after checking the request, and stores the result in the
// role's data. A rename always gets a reply with one of these results, while a refused portrait
// ends in a failed requirement.
enum RenameResult : uint32_t { kRenamed, kNameRefused, kNameTaken };

constexpr uint32_t kFaces = 50;

void Rename(Role& role, Request& request) {
    const std::string name = request.ReadName();
    // The trimmed text serves only this test; an accepted name is stored as it was sent.
    if (Trim(name).empty() || Contains(name, "\"") || role.tables.CheckBadName(name)) {
        return role.Send(actionChangeName, {.role = kNameRefused});
    }
    if (role.world.IsNameTaken(name)) return role.Send(actionChangeName, {.role = kNameTaken});
    // The flag is set by the first successful rename, so that one is free and later ones cost
    // diamonds.
    if (HasBit(role.data.uMyFlag, eChangeNameFlag)) {
        role.Pay(eMoneyDiamond, role.tables.GetGameConfig()->_uChangeNameCostDiamond);
    }
    SetBit(role.data.uMyFlag, eChangeNameFlag);
    role.data.szName = name;
    role.Send(actionChangeName, {.role = kRenamed, .d1 = role.Money(eMoneyDiamond)});
}

void ChangeFace(Role& role, Request& request) {
    const uint32_t frame = FaceFrameOf(request.d1);
    const uint32_t unlocks = At(role.data.arrFaceFrame, frame);
    Require(FaceIdOf(request.d1) < kFaces, "no such face");
    // Frame 0 needs no unlocking. For another, the count packed into the portrait must equal the
    // role's unlocks: after 3 unlocks only a 3 is accepted.
    Require(frame == 0 || (unlocks != 0 && FaceFrameTimesOf(request.d1) == unlocks), "that frame is locked");
    role.data.uFace = request.d1;
}

}  // namespace

void RegisterProfile(Rules& rules) {
    rules.actions.Add(actionChangeName, Rename);
    rules.actions.Add(actionChangeFace, ChangeFace);
    rules.actions.Add(actionTestServerIAPGetBack,
                      [](Role& role, Request&) { role.Tell("There are no test-server purchases to return."); });
}

}  // namespace tarnvale::sandbox
