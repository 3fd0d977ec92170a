/*
 * Ties each debug component class to the string by which a template asks for it. Templates depend
 * on the string and not on the class, so a renamed class keeps working as long as its string
 * stays.
 */
#include "core/debug/DebugComponents.h"

#include "core/debug/Demo.h"
#include "core/debug/EditorAids.h"
#include "core/debug/TestAnim.h"
#include "core/debug/TopDownCamera.h"
#include "core/debug/uiFPS.h"
#include "engine/assets/Template.h"

namespace tarnvale {

void RegisterDebugComponents() {
    RegisterComponent<uiFPS>("uiFPS");
    RegisterComponent<TestAnim>("TestAnim");
    RegisterComponent<Demo>("Demo");
    RegisterComponent<guiEditorHelp>("guiEditorHelp");
    RegisterComponent<uiEditorHelp>("uiEditorHelp");
    RegisterComponent<TopDownCamera>("TopDownCamera");
    RegisterComponent<ExampleScript>("ExampleScript");
    RegisterComponent<ObstructionScript>("ObstructionScript");
}

}  // namespace tarnvale
