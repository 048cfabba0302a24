#include "backend/client/api_call.h"

#include "base/log.h"

namespace game {
namespace {

// False when it did not end normally.
bool Deliver(const ApiCall& call, const ApiCall::Reader& read, std::string_view verb, std::string_view kind,
             std::string_view text) {
    try {
        const base::Json json = base::ParseJson(text);
        if (read && call.owner.IsAlive()) read(json);
        return true;
    } catch (const std::exception& error) {
        base::LogWarning("[APIUtils] {} {} {}-body parse failed: {}", verb, call.url, kind, error.what());
        // A garbled reply is the back end's fault; anything else is ours.
        if (!dynamic_cast<const base::JsonError*>(&error)) base::ReportFailure(call.url, error.what());
        return false;
    }
}

}  // namespace

void ApiCall::Respond(std::string_view verb, std::string_view text) const {
    if (!Deliver(*this, onResponse, verb, "success", text)) TimeOut();
}

void ApiCall::Fail(std::string_view verb, std::string_view text) const {
    if (!onError || text.empty() || !Deliver(*this, onError, verb, "error", text)) TimeOut();
}

void ApiCall::TimeOut() const {
    if (timeoutEvent && owner.IsAlive()) timeoutEvent();
}

}  // namespace game
