/*
 * Draws one row for each crash report, with its time converted to local time, a button that writes
 * the report's text to the log and one that removes it; the list is fetched again on every draw.
 */
#include "core/debug/Crashes.h"

#include "engine/base/Log.h"
#include "engine/host/Calendar.h"
#include "engine/host/CrashReports.h"

namespace tarnvale {

void Crashes::OnGUI(DebugGui& gui) {
    gui.Label("Crash reports:");
    for (const CrashReport& report : CrashReports::List()) {
        const DateTime time = Calendar::ToLocal(report.time);
        gui.Label(Format("Crash: {0} {1}", Calendar::ShortDate(time), Calendar::TimeOfDay(time)));
        gui.SameRow();
        if (gui.Button("Log")) Log::Info("{0}", report.text);
        gui.SameRow();
        if (gui.Button("Remove")) CrashReports::Remove(report);
    }
}

}  // namespace tarnvale
