/*
 * Keeps what the current login knows of the referral programme, in one shared session object with
 * a status map for each ladder. An accepted configuration is written in by the hydrator, single
 * changes come through the Apply functions, and readers get copies through the TryGet functions.
 * The submit gate stands apart from this: it holds one request at a time and relies on its caller
 * for the time and for the expiry check.
 */
#include "referral/logic/referral_session.h"

#include "base/global.h"
#include "base/log.h"

namespace game {

ReferralSession& ReferralSession::Current() {
    return base::Global<ReferralSession>();
}

void ReferralSession::ApplyMissionStatus(const std::string& code, const std::string& status) {
    // An empty code is dropped, as it names no mission. For a known code the new status replaces
    // the old one.
    if (!code.empty()) _missionStatusByCode[code] = status;
}

void ReferralSession::ApplyMilestoneStatus(const std::string& code, const std::string& status) {
    if (!code.empty()) _milestoneStatusByCode[code] = status;
}

void ReferralSession::ApplyInviteMissionState(const std::string& code, ReferralInviteMissionState state) {
    if (!code.empty()) _inviteMissionStateByCode[code] = state;
}

namespace {

template <class Map>
std::optional<typename Map::mapped_type> Find(const Map& map, const std::string& code) {
    const auto found = map.find(code);
    // An absent code gives nullopt, so callers can tell "nothing known" from a stored empty
    // status.
    if (code.empty() || found == map.end()) return std::nullopt;
    return found->second;
}

}  // namespace

std::optional<std::string> ReferralSession::TryGetMissionStatus(const std::string& code) const {
    return Find(_missionStatusByCode, code);
}

std::optional<std::string> ReferralSession::TryGetMilestoneStatus(const std::string& code) const {
    return Find(_milestoneStatusByCode, code);
}

std::optional<ReferralInviteMissionState> ReferralSession::TryGetInviteMissionState(const std::string& code) const {
    return Find(_inviteMissionStateByCode, code);
}

void ReferralSession::Clear() {
    _referredBy.reset();
    _missionStatusByCode.clear();
    _milestoneStatusByCode.clear();
    _inviteMissionStateByCode.clear();
}

void ReferralConfigSessionHydrator::Apply(const ReferralConfigBody* body, ReferralSession* session) {
    if (!body || !session) return;
    // Must come before ApplyReferredBy, which ignores an empty value. Without it, a configuration
    // that names no referrer would leave the previous one in place.
    session->ClearReferredBy();
    session->ApplyReferredBy(body->referredBy);
    for (const JoinMissionDto& mission : body->joinMissions)
        session->ApplyMissionStatus(mission.missionCode, mission.status);
}

bool ReferralSubmitGate::TryBegin(double nowSeconds) {
    if (_inFlight) return false;
    _inFlight = true;
    _beganAt = nowSeconds;
    return true;
}

bool ReferralSubmitGate::ExpireIfStale(double nowSeconds) {
    // Nothing runs this by itself, so the owner has to poll it. A request begun at 5 expires at
    // 17. The true answer comes once per stuck request, because the gate is open again afterwards.
    if (!_inFlight || nowSeconds - _beganAt < HardCapSeconds) return false;
    _inFlight = false;
    return true;
}

void ReferralFlowLog::Trace(std::string_view message) {
    // The message is passed as an argument and not as the format, so braces inside it are printed
    // as they are.
    base::Log("[ReferralFlow] {}", message);
}

std::function<void(const std::string&)>& ReferralLogicTrace::Sink() {
    return base::Global<std::function<void(const std::string&)>>();
}

}  // namespace game
