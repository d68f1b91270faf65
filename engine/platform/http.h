#pragma once

#include <stop_token>

#include "engine/platform/web.h"

// The back end of Web.
namespace engine::Http {

// On the main thread, before any Fetch.
void Start();
bool IsLoopback(const std::string& url);
// Blocks; for any thread.
Web::Response Fetch(const std::string& url, const Web::Headers& headers, const Web::Options& options,
                    const std::stop_token& stop);

}  // namespace engine::Http
