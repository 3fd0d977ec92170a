#pragma once

#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/host/Http.h"

// What the callers of the maker's web service, and whoever opens a web page, have in common.
namespace tarnvale {

/// Posts a request, as Base64 of its JSON text, to the service at `root`.
void PostToService(const std::string& root, const Json& request, float timeout, Http::Completion completion);
/// The object in a reply, which is Base64 or plain JSON; null when it is neither.
Json DecodeServiceReply(const std::string& body);

/// Whether this is an http or https address that names a host.
bool IsWebAddress(std::string_view address);
/// Opens such an address in the browser; any other is logged and refused.
bool OpenWebAddress(const std::string& address);
/// Opens a page whose address is a setting, or tells the player that there is none.
void OpenConfiguredPage(const std::string& address, std::string_view path = {});

}  // namespace tarnvale
