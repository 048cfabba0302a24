// The economy port's online form: each action is a request to the back end, answered on a later frame.
#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "backend/client/request_string.h"
#include "backend/records/gallery_records.h"
#include "backend/records/player_records.h"
#include "backend/records/power_up_records.h"
#include "base/calendar.h"
#include "base/log.h"
#include "base/progress_log.h"
#include "base/strings.h"
#include "core/constants.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/leaderboard_data.h"
#include "core/player/mission_data.h"
#include "core/player/power_up_data.h"
#include "core/player/tower_data.h"
#include "core/player/user_data.h"
#include "core/text/texts.h"

namespace game {
namespace {

std::string Url(std::string_view path) {
    return APIConfig::Instance()->GetURI(path);
}

BrekLeaderboardData& Boards() {
    return *BrekDataManager::Instance()->GetBrekLeaderboardData();
}

// Zero stands for a tower without a record, so a level that the gallery then reports for it counts
// as a rise.
int OwnedLevel(const std::string& towerCode) {
    const auto record = BrekDataManager::Instance()->GetTowerData()->GetTowerDataByCode(towerCode);
    return record ? record->currentTowerlevel : 0;
}

// A level-up that went unanswered may still have been carried out: the gallery tells.
void AskWhetherLevelRose(const std::string& towerCode, int levelBefore, EconomyAnswer<UpgradeTowerResponse> answer) {
    // Compares the gallery with the level held before the request. With 3 before, a gallery
    // showing 4 is answered as done with level 4 and nothing in the second field, while one
    // showing 3 is refused. If this question fails too, the caller gets that time-out or error,
    // and nothing is asked again.
    APIUtils::GetAPI<BrekGalleryInfo>(
        Owner::WholeRun(), GetGalleryDataRequest{}, Url(RequestString::GET_GALLERY_DATA) + "?categories=TOWERS",
        [=](const BrekGalleryInfo& gallery) {
            const auto& towers = gallery.towers.normalTowers;
            // The list may hold empty entries, so the pointer is tested before the code is
            // compared.
            const auto record =
                std::ranges::find_if(towers, [&](const auto& tower) { return tower && tower->towerCode == towerCode; });
            // A tower missing from the gallery counts as unchanged and so leads to the refusal.
            const int level = record == towers.end() ? levelBefore : (*record)->currentTowerlevel;
            if (level > levelBefore) return answer.Done({level, std::nullopt});
            answer.Refuse("the level-up went unanswered, and the gallery shows the level as it was");
        },
        [answer] { answer.TimedOut(); }, [answer](const ErrorResponse& error) { answer.Error(error); });
}

// A request whose reply must have a body: the back end's reply as it came, and a refusal without one.
template <class Reply, template <class> class Way, class Request>
void PostForReply(std::string_view path, const Request& request, BasicEconomyAnswer<Reply, Way> answer,
                  std::string_view withoutBody = "the reply has no body") {
    // The optional matters: a reply of null then reaches the callback and is refused with its own
    // reason, where a plain Reply would end as a time-out. The reason is copied into a string
    // because the view may be gone by the time the reply comes. Way lets the same code serve both
    // EconomyAnswer and SpendAnswer.
    APIUtils::PostAPI<std::optional<Reply>>(
        Owner::WholeRun(), request, Url(path),
        [answer, why = std::string(withoutBody)](const std::optional<Reply>& reply) {
            if (!reply) return answer.Refuse(why);
            answer.Done(*reply);
        },
        [answer] { answer.TimedOut(); }, [answer](const ErrorResponse& error) { answer.Error(error); });
}

// The gallery's power-ups as they may really arrive: a list that is missing must not empty the player's.
struct GalleryPowerUps {
    // Keeps a missing list apart from an empty one: the first leaves the stock as held, the second
    // is taken at its word.
    std::optional<PowerUpList> powerups;
    FIELDS(powerups);
};

// Requests here belong to Owner::WholeRun(), so a reply is delivered even when the screen that
// asked has closed, and the callbacks hold the answer by value to outlive the call. Where no error
// callback is given, an error reply arrives as a time-out. Some methods answer before they return,
// from held data or with a refusal, so callers must be ready for that as well. A refusal often
// means that the back end does this work itself.
class OnlineEconomy final : public EconomyPort {
    void UpgradePrices(EconomyAnswer<BrekPriceUpgrade> answer) override {
        // With neither a time-out nor an error callback, a failed request calls nothing on the
        // answer.
        APIUtils::GetAPI<BrekPriceUpgrade>(Owner::WholeRun(), GetUpgradeTowerPriceRequest{},
                                           Url(RequestString::GET_UPGRADE_TOWER_DATA),
                                           [answer](const BrekPriceUpgrade& table) { answer.Done(table); });
    }

    void TowerSlots(bool (*held)(const BrekGamePlayDataConfig&),
                    EconomyAnswer<BrekGamePlayDataConfig> answer) override {
        const auto& record = BrekDataManager::Instance()->GetGameData()->gamePlayDataConfig;
        // The caller's own test decides whether the stored record will do. If so, the answer comes
        // before this method returns and no request is made.
        if (held(record)) return answer.Done(record);
        APIUtils::GetAPI<std::optional<BrekGamePlayDataConfig>>(
            Owner::WholeRun(), nullptr, Url(RequestString::GET_PURCHASE_SLOT_TOWET_INFO),
            [answer](const std::optional<BrekGamePlayDataConfig>& slots) {
                // Null arrives here thanks to the optional, and is told apart from a time-out.
                if (!slots) return answer.Refuse("the reply holds no slots");
                answer.Done(*slots);
            },
            [answer] { answer.TimedOut(); }, [answer](const ErrorResponse& error) { answer.Error(error); });
    }

    void LevelUpTower(const UpgradeTowerRequest& request, SpendAnswer<UpgradeTowerResponse> answer) override {
        // The level is read now, before the request leaves. Read later, it might already include
        // the rise, and the comparison with the gallery would then find none.
        const Action askAgain = [code = request.towerCode, before = OwnedLevel(request.towerCode), answer] {
            AskWhetherLevelRose(code, before, answer);
        };
        // An error reply is handled like silence: its text is dropped and the gallery decides.
        // Only a reply that can be read settles the answer directly.
        APIUtils::PostAPI<UpgradeTowerResponse>(
            Owner::WholeRun(), request, Url(RequestString::TOWER_UPGRADE),
            [answer](const UpgradeTowerResponse& reply) { answer.Done(reply); }, askAgain,
            [askAgain](const ErrorResponse&) { askAgain(); });
    }

    void BoostTower(const BoostTowerRequest& request, SpendAnswer<BoostTowerResponse> answer) override {
        APIUtils::PostAPI<BoostTowerResponse>(
            Owner::WholeRun(), request, Url(RequestString::TOWER_BOOST),
            [answer](const BoostTowerResponse& reply) {
                // A reply can be well formed and still describe no boost; the empty code is taken
                // as the sign of that.
                if (reply.towerCode.empty()) return answer.Refuse("the reply names no tower");
                answer.Done(reply);
            },
            [answer] { answer.TimedOut(); }, [answer](const ErrorResponse& error) { answer.Error(error); });
    }

    void TrainTower(const TowerUpgradeRequest& request, SpendAnswer<TowerUpgradeResponse> answer) override {
        APIUtils::PostAPI<TowerUpgradeResponse>(
            Owner::WholeRun(), request, Url(RequestString::POST_TOWER_NORMAL_UPGRADE_SKILL_TREE),
            [answer](const TowerUpgradeResponse& reply) {
                // The skill tree is what the training yields, so a reply without it is refused,
                // not passed on for the caller to test.
                if (!reply.skillTreeInfo) return answer.Refuse("the reply holds no skill tree");
                answer.Done(reply);
            },
            [answer] { answer.TimedOut(); }, [answer](const ErrorResponse& error) { answer.Error(error); });
    }

    void StartBattle(const StartGameRequest& request, SpendAnswer<StartGameResponse> answer) override {
        APIUtils::PostAPI<StartGameResponse>(
            Owner::WholeRun(), request, Url(RequestString::START_GAME),
            [answer](const StartGameResponse& reply) { answer.Done(reply); }, [answer] { answer.TimedOut(); },
            [answer](const ErrorResponse& error) { answer.Error(error); });
    }

    // The back end charged it with the battle's start; the device shows it at once.
    void PayBattleEnergy(int energy, SpendAnswer<UserProperty> answer) override {
        // Works on a copy of the stored balances and sends nothing. The floor of zero covers a
        // device that shows less than the back end charged: 3 held and 5 to pay gives 0.
        UserProperty balances = BrekDataManager::Instance()->GetUserData()->GetProperty();
        balances.energy = std::max(balances.energy - energy, 0);
        answer.Done(balances);
    }

    void ChangePowerUpStock(const Payload& change, SpendAnswer<int> answer) override {
        // The new stock is worked out from this record, so without one there is nothing to count
        // from, and the refusal comes before the request is sent.
        const auto record = BrekDataManager::Instance()->GetPowerUpData()->GetPowerUpInfoByCode(change.powerupCode);
        if (!record) return answer.Refuse("the player has no such power-up");
        // The payload carries its type as text, so it is compared with the enumerator's name; any
        // other type adds to the stock.
        const bool used = change.type == base::EnumName(BrekConstant::TransactionItem::USED);
        // Sent without waiting for the result: the reply is ignored and failures have no callback,
        // so the player's stock does not depend on them.
        APIUtils::PostAPI<PayloadResponse>(Owner::WholeRun(), change, Url(RequestString::TRANSACTION_ITEM),
                                           [](PayloadResponse) {});
        // From a stock of 3, using 1 answers 2 and adding 2 answers 5; using 5 stops at 0. The
        // figure comes from the device's record, not from the back end.
        answer.Done(std::max(record->quantity + (used ? -change.amount : change.amount), 0));
    }

    void ExtraPollen(const ExtraPollenRequest& request, EconomyAnswer<ExtraPollenResponse> answer) override {
        // A failure calls nothing on the answer, as no other callback is given.
        APIUtils::PostAPI<ExtraPollenResponse>(Owner::WholeRun(), request, Url(RequestString::POST_EXTRA_POLLEN_REWARD),
                                               [answer](const ExtraPollenResponse& reply) { answer.Done(reply); });
    }

    void LeaveBattle(const LeaveGameRequest& request) override {
        base::LogProgressAtErrorLevel("SendLeaveGameData: {}", request.ToString());
        // The port's method takes no answer, so the success callback just logs and the battle's
        // leaving does not wait for it.
        APIUtils::PostAPI<LeaveGameResponse>(
            Owner::WholeRun(), request, Url(RequestString::LEAVE_GAME),
            [](const LeaveGameResponse&) { base::LogProgressAtErrorLevel("SendLeaveGameData successful"); });
    }

    // Nothing is kept for later here, because EndBattle posts the battle's end itself.
    void QueueBattleHistory() override {}

    // The towers and power-ups that the end changed are read again by the result screen (HeldTowers, HeldPowerUps),
    // whatever came, for one that went unanswered may have changed them too.
    void EndBattle(const EndGameRequest& request, EconomyAnswer<EndGameResponse> answer) override {
        APIUtils::PostAPI<EndGameResponse>(
            Owner::WholeRun(), request, Url(RequestString::END_GAME_V3),
            [answer](const EndGameResponse& reply) { answer.Done(reply); }, [answer] { answer.TimedOut(); },
            [answer](const ErrorResponse& error) { answer.Error(error); });
    }

    void DoubleBattleReward(const ClaimExtraRequest& request, EconomyAnswer<UserProperty> answer) override {
        // The reply is read as balances, not as the amount gained.
        APIUtils::PostAPI<UserProperty>(
            Owner::WholeRun(), request, Url(RequestString::POST_EXTRA_REWARD),
            [answer](const UserProperty& balances) { answer.Done(balances); }, [answer] { answer.TimedOut(); },
            [answer](const ErrorResponse& error) { answer.Error(error); });
    }

    void LevelMap(EconomyAnswer<BrekLevelMapInfo> answer) override {
        // BuildNumber stays 1 until the version code has been read, so that must come first for
        // the map to match the build.
        const std::string path = RequestString::LEVEL_INFO_V2 + std::to_string(APIUtils::BuildNumber());
        APIUtils::GetAPI<BrekLevelMapInfo>(Owner::WholeRun(), nullptr, Url(path),
                                           [answer](const BrekLevelMapInfo& map) { answer.Done(map); });
    }

    void AlchemistPots(EconomyAnswer<BrekAlchemistPotData> answer) override {
        APIUtils::GetAPI<std::optional<BrekAlchemistPotData>>(
            Owner::WholeRun(), nullptr, Url(RequestString::ALCHEMY_DATA),
            [answer](const std::optional<BrekAlchemistPotData>& pots) {
                // A reply of null is answered as done, not refused: with the pots already held, or
                // with an empty set when there are none. Silence and error replies go to the
                // time-out instead.
                if (pots) return answer.Done(*pots);
                base::LogError("____Null data|");
                const auto held = BrekDataManager::Instance()->GetAlchemistPotData();
                answer.Done(held ? *held : BrekAlchemistPotData());
            },
            [answer] { answer.TimedOut(); });
    }

    void ClaimMissions(const ClaimRequest& request, EconomyAnswer<ClaimResponse> answer) override {
        APIUtils::PostAPI<ClaimResponse>(
            Owner::WholeRun(), request, Url(RequestString::POST_CLAIM_MISSION),
            [answer](const ClaimResponse& reply) {
                // The request can succeed while the claim does not, so the flag is checked before
                // the caller sees a reply that it would treat as paid.
                if (!reply.success) return answer.Refuse("the back end paid none of them");
                answer.Done(reply);
            },
            [answer] { answer.TimedOut(); });
    }

    void Missions(MissionType kind, EconomyAnswer<BrekMissionData> answer) override {
        const std::string_view name = base::EnumName(kind);
        // A value without a name would leave the query parameter empty, so it is refused before an
        // address is built.
        if (name.empty()) return answer.Refuse("no such kind of mission");
        APIUtils::GetAPI<BrekMissionData>(
            Owner::WholeRun(), nullptr, Url(FormatText(RequestString::GET_CONFIG_MISSION, name)),
            [answer](const BrekMissionData& reply) { answer.Done(reply); }, [answer] { answer.TimedOut(); });
    }

    void KeptMissions(EconomyAnswer<BrekMissionData> answer) override {
        // Refusing at once tells the caller that there is no stored list to show; Missions fetches
        // them.
        answer.Refuse("the back end's lists are fetched as their screen opens");
    }

    void RateGame(const RateUsRequest& rating, EconomyAnswer<RateRewardResponse> answer) override {
        APIUtils::PostAPI<RateRewardResponse>(
            Owner::WholeRun(), rating, Url(RequestString::RATE_REWARD),
            [answer](const RateRewardResponse& reply) { answer.Done(reply); }, [answer] { answer.TimedOut(); },
            [answer](const ErrorResponse& error) { answer.Error(error); });
    }

    // Reads the flag in the stored user data, without a request.
    bool AlchemistOpen() const override { return BrekDataManager::Instance()->GetUserData()->UnblockAlchemy(); }

    void HeldTowers(EconomyAnswer<TowerList> answer) override {
        // The query limits the reply to the towers. A failed request calls nothing on the answer.
        APIUtils::GetAPI<BrekGalleryInfo>(
            Owner::WholeRun(), GetGalleryDataRequest{}, Url(RequestString::GET_GALLERY_DATA) + "?categories=TOWERS",
            [answer](const BrekGalleryInfo& gallery) { answer.Done(gallery.towers.normalTowers); });
    }

    // The gallery's power-ups, and the skills learnt of each; a gallery that sends no list keeps those held.
    void HeldPowerUps(EconomyAnswer<PowerUpsHeld> answer) override {
        // Two requests in a row: the gallery first, then the skill trees for the codes found in
        // it. The answer is given once, after the second. If either fails the caller gets that
        // failure, and a list already read from the first is dropped.
        APIUtils::GetAPI<GalleryPowerUps>(
            Owner::WholeRun(), GetGalleryDataRequest{}, Url(RequestString::GET_GALLERY_DATA),
            [answer](const GalleryPowerUps& gallery) {
                // The device's own list stands in when the gallery sends none. It is read as the
                // reply arrives, so it includes changes made since the request left.
                PowerUpsHeld held{gallery.powerups.value_or(BrekDataManager::Instance()->GetPowerUpData()->Info)};
                GetPowerUpSkillTreeInfoRequest request;
                for (const auto& powerUp : held.powerUps) {
                    // Empty entries stay in the list that is answered but have no code to ask
                    // about.
                    if (powerUp) request.powerupCodes.push_back(powerUp->powerUpCode);
                }
                // Sent even when no codes were found, so the answer still takes this one path.
                APIUtils::GetAPI<PowerUpSkillTreeList>(
                    Owner::WholeRun(), request, Url(RequestString::GET_POWER_UP_SKILL_TREE_INFO),
                    [answer, held](const PowerUpSkillTreeList& trees) mutable {
                        // The lambda is mutable so that it can complete its own copy of the list
                        // from the first reply.
                        held.skillTrees = trees;
                        answer.Done(held);
                    },
                    [answer] { answer.TimedOut(); }, [answer](const ErrorResponse& error) { answer.Error(error); });
            },
            [answer] { answer.TimedOut(); }, [answer](const ErrorResponse& error) { answer.Error(error); });
    }

    void SettleBrews(EconomyAnswer<BrekAlchemistPotData> answer) override {
        // Refused without a request: finished brews show up through AlchemistPots.
        answer.Refuse("the back end times the brews");
    }

    // Sent without a time-out or error handler: a pot that the back end does not answer for stays as it was.
    void PotAction(AlchemistViewActionList action, const Pot& pot, SpendAnswer<RootDataPotResponse> answer) override {
        // The action goes out by its enumerator's name, so renaming one changes the address.
        const std::string path = FormatText(RequestString::ALCHEMY_UPDATE, base::EnumName(action), pot.id);
        APIUtils::GetAPI<RootDataPotResponse>(Owner::WholeRun(), nullptr, Url(path),
                                              [answer](const RootDataPotResponse& reply) {
                                                  // Without a pot there is no new state to apply, and
                                                  // the refusal leaves the present one alone.
                                                  if (!reply.pot) return answer.Refuse("the reply holds no pot");
                                                  answer.Done(reply);
                                              });
    }

    void LuckyWheel(EconomyAnswer<LuckyWheelInfoResponse> answer) override {
        // An error reply ends as a time-out here, since no error callback is passed.
        APIUtils::GetAPI<LuckyWheelInfoResponse>(
            Owner::WholeRun(), nullptr, Url(RequestString::LUCKY_WHEEL_INFO),
            [answer](const LuckyWheelInfoResponse& wheel) { answer.Done(wheel); }, [answer] { answer.TimedOut(); });
    }

    void SpinWheel(WheelSpin spin, SpendAnswer<LuckyWheelRewardResponse> answer) override {
        // Indexed by WheelSpin, so the order must be free, currency, ads, which is not the order
        // of the constants in RequestString. A new kind of spin needs an entry here, or the index
        // runs past the end.
        constexpr const char* kPaths[] = {RequestString::SPIN_WHEEL_FREE, RequestString::SPIN_WHEEL_BY_CURRENCY,
                                          RequestString::SPIN_WHEEL_BY_ADS};
        APIUtils::PostAPI<LuckyWheelRewardResponse>(
            Owner::WholeRun(), nullptr, Url(kPaths[static_cast<int>(spin)]),
            [answer](const LuckyWheelRewardResponse& reply) { answer.Done(reply); }, [answer] { answer.TimedOut(); },
            [answer](const ErrorResponse& error) { answer.Error(error); });
    }

    void StoredBalances(EconomyAnswer<UserProperty> answer) override {
        // There is no separate stored copy to offer in this form.
        answer.Refuse("the back end's balances are shown as they come");
    }

    void EndMiniGame(const MiniGameRequest& request, SpendAnswer<MiniGameResponse> answer) override {
        APIUtils::PostAPI<MiniGameResponse>(
            Owner::WholeRun(), request, Url(RequestString::MINI_GAME_REWARD),
            [answer](const MiniGameResponse& reply) { answer.Done(reply); }, [answer] { answer.TimedOut(); },
            [answer](const ErrorResponse& error) { answer.Error(error); });
    }

    // Goes with the refusal in GrantEliteBounty: the two must change together, or a caller would
    // be promised a bounty that is then refused.
    bool PaysEliteBounty(const EliteBountyDrop&) const override { return false; }

    void GrantEliteBounty(const EliteBountyDrop&, EconomyAnswer<EliteBountyPaid> answer) override {
        answer.Refuse("the back end pays no bounty");
    }

    void MiniGamePlays(EconomyAnswer<std::vector<MiniGame>> answer) override {
        // Goes with MiniGamePlaysTurnAt, which gives no time for the count to turn, as the device
        // does not keep it here.
        answer.Refuse("the back end keeps the count of free plays");
    }

    std::optional<std::int64_t> MiniGamePlaysTurnAt() const override { return std::nullopt; }

    // Sent without a time-out or error handler: a failed request leaves the hub's cards as they were.
    void MiniGameMissions(EconomyAnswer<BrekUserMissionRewardPortal> answer) override {
        // What is already held is answered at once, without a test of its age; the request is for
        // the first time only.
        if (const auto held = BrekDataManager::Instance()->GetMissionMiniGameData()) return answer.Done(*held);
        base::LogProgressAtErrorLevel("_____Mission Minigame null, wait get data");
        APIUtils::GetAPI<BrekUserMissionRewardPortal>(
            Owner::WholeRun(), nullptr, Url(RequestString::GET_MISSION_MINI_GAME),
            [answer](const BrekUserMissionRewardPortal& reply) { answer.Done(reply); });
    }

    // ---- The leaderboard ----
    void Leaderboard(EconomyAnswer<std::shared_ptr<LeaderboardInfo>> answer) override {
        const auto& held = Boards().info;
        const std::int64_t now = base::UnixNowMs();
        // The held board serves until the reset time, seen from now; at that very millisecond or
        // later it is fetched anew. The held answer shares the stored object, so a change made
        // through it shows there too, while a fetched one gets an object of its own.
        if (held && now < Boards().RankResetTimeSeenAt(now)) return answer.Done(held);
        APIUtils::GetAPI<LeaderboardInfo>(
            Owner::WholeRun(), nullptr, Url(RequestString::GET_LEADERBOARD_INFO),
            [answer](const LeaderboardInfo& board) { answer.Done(std::make_shared<LeaderboardInfo>(board)); },
            [answer] { answer.TimedOut(); }, [answer](const ErrorResponse& error) { answer.Error(error); });
    }

    void CloseLeaderboard(EconomyAnswer<std::shared_ptr<LeaderboardInfo>> answer) override {
        // Refused so that the board in BrekLeaderboardData stays: Leaderboard and the reward check
        // both read it.
        answer.Refuse("the board is kept for the menus' badges");
    }

    bool LeaderboardRewardWaiting() const override { return Boards().IsRewardAvailable(); }

    // A reply that does not say it collected the reward has paid nothing.
    void ClaimLeaderboardReward(EconomyAnswer<ClaimLeaderboardRewardResponse> answer) override {
        // Checked before sending, so a claim without a waiting reward costs no request. The reason
        // is a code here, not a sentence, so keep its spelling.
        if (!Boards().IsRewardAvailable()) return answer.Refuse("NO_REWARD");
        APIUtils::PostAPI<ClaimLeaderboardRewardResponse>(
            Owner::WholeRun(), ClaimLeaderboardREwardRequest(), Url(RequestString::POST_LEADERBOARD_REWARD_CLAIM),
            [answer](const ClaimLeaderboardRewardResponse& reply) {
                if (!reply.success) return answer.Refuse("the back end did not collect the reward");
                answer.Done(reply);
            },
            [answer] { answer.TimedOut(); }, [answer](const ErrorResponse& error) { answer.Error(error); });
    }

    void LeaderboardRewardIds(EconomyAnswer<std::vector<int>> answer) override {
        // The board's own data tells whether a reward waits, through IsRewardAvailable, so no list
        // of ids is fetched.
        answer.Refuse("the reward comes with the board");
    }

    void LeaderboardScoring(EconomyAnswer<LeaderboardInfoMapResponse> answer) override {
        // This form posts no scores apart from EndBattle, so there is nothing to report here or in
        // SubmitLeaderboardScores.
        answer.Refuse("the scores come with the battles' ends");
    }

    void SubmitLeaderboardScores(EconomyAnswer<LeaderboardSubmitMissionResponse> answer) override {
        answer.Refuse("the scores come with the battles' ends");
    }

    void ClaimReferralJoinReward(const ClaimJoinRewardRequest& request,
                                 EconomyAnswer<ReferralJoinRewardsClaimResponse> answer) override {
        // The three referral claims share this path: a reply of null is refused with the default
        // reason, and the rest passes through unread, so its contents are the caller's to judge.
        PostForReply(RequestString::REFERRAL_JOIN_REWARDS_CLAIM, request, std::move(answer));
    }

    void ClaimReferralMilestone(const ClaimActivityPointsRequest& request,
                                EconomyAnswer<ReferralActivityPointsClaimResponse> answer) override {
        PostForReply(RequestString::REFERRAL_ACTIVITY_POINTS_CLAIM, request, std::move(answer));
    }

    void ClaimReferralInviteMission(const ClaimInviteMissionRequest& request,
                                    EconomyAnswer<ReferralInviteMissionClaimResponse> answer) override {
        PostForReply(RequestString::REFERRAL_INVITE_MISSIONS_CLAIM, request, std::move(answer));
    }

    // The back end credited the account as it granted the claim.
    void PayReferralRewards(base::WriteKind, const std::vector<PendingRewardDto>&,
                            EconomyAnswer<ReferralRewardsPaid> answer) override {
        // Done, not refused: the rewards count as paid and the claim can go on. The list is
        // ignored, since adding it to the device's balances would count it twice.
        answer.Done({});
    }

    void RedeemGiftCode(const std::string& code, EconomyAnswer<RewardGiftCodeResponse> answer) override {
        // The player types the code, so it is escaped: "A&B" goes out as "A%26B", where a bare "&"
        // would cut the code short. The request has no body.
        APIUtils::PostAPI<RewardGiftCodeResponse>(
            Owner::WholeRun(), nullptr, Url(FormatText(RequestString::GIFT_CODE, APIUtils::EscapeQueryValue(code))),
            [answer](const RewardGiftCodeResponse& reply) { answer.Done(reply); }, [answer] { answer.TimedOut(); },
            [answer](const ErrorResponse& error) { answer.Error(error); });
    }

    void RentTower(const std::string& towerCode, EconomyAnswer<SuccessResponse> answer) override {
        const std::string path = FormatText(RequestString::RENT_A_TOWER, APIUtils::EscapeQueryValue(towerCode));
        // Goes through PostAPIParameter, so the offline allow-list is not asked, a 401 does not
        // reach the unauthorized handler, and a failure of whatever kind comes back as a time-out.
        APIUtils::PostAPIParameter<SuccessResponse>(
            Owner::WholeRun(), Url(path),
            [answer](const SuccessResponse& reply) {
                // A tower that was not hired can still come with a readable reply; the flag tells
                // the two apart.
                if (!reply.success) return answer.Refuse("the back end did not hire it");
                answer.Done(reply);
            },
            [answer] { answer.TimedOut(); });
    }

    void PurchaseSlot(SlotPurchaseOption option, SpendAnswer<UserProperty> answer) override {
        const std::string path = fmt::format("{}{}", RequestString::POST_PURCHASE_SLOT_TOWER, base::EnumName(option));
        // The option travels in the address, so there is no body. The reply must hold the new
        // balances; null is refused with a reason that says so.
        PostForReply(path, nullptr, std::move(answer), "the reply holds no balances");
    }

    void RefillEnergy(EconomyAnswer<UserProperty> answer) override {
        // The energy is not worked out here: the back end's present balances, energy included, are
        // the answer.
        APIUtils::GetAPI<UserProperty>(
            Owner::WholeRun(), nullptr, Url(RequestString::GET_RELOAD_PROPERTIES),
            [answer](const UserProperty& balances) { answer.Done(balances); }, [answer] { answer.TimedOut(); },
            [answer](const ErrorResponse& error) { answer.Error(error); });
    }

    // The back end paid it when it confirmed the ad, whose request carried the reward: the device reads the balances.
    void DoubleMiniGameReward(std::string_view, EconomyAnswer<UserProperty> answer) override {
        // Nothing is added on the device, and the unnamed argument is not needed for the read. A
        // failure here means that the balances could not be read, not that the reward was not
        // paid.
        APIUtils::GetAPI<UserProperty>(
            Owner::WholeRun(), nullptr, Url(RequestString::GET_RELOAD_PROPERTIES),
            [answer](const UserProperty& balances) { answer.Done(balances); }, [answer] { answer.TimedOut(); },
            [answer](const ErrorResponse& error) { answer.Error(error); });
    }

    void CatchUpEnergy(EconomyAnswer<UserProperty> answer) override {
        // Energy gained over time arrives with the balances, as in RefillEnergy, so the device
        // must not add its own.
        answer.Refuse("the back end keeps the count of energy");
    }

    void BuyPowerUpUses(const BuyPowerUpRequest& request, SpendAnswer<BuyPowerUpResponse> answer) override {
        // The price and the new stock are not worked out here; the reply goes on as it came.
        APIUtils::PostAPI<BuyPowerUpResponse>(
            Owner::WholeRun(), request, Url(RequestString::POST_BUY_POWER_UP),
            [answer](const BuyPowerUpResponse& reply) { answer.Done(reply); }, [answer] { answer.TimedOut(); },
            [answer](const ErrorResponse& error) { answer.Error(error); });
    }

    void BuyPowerUpSkill(const UpgradePowerUpSkillTreeRequest& request,
                         SpendAnswer<UpgradePowerUpResponse> answer) override {
        // Like BuyPowerUpUses, this does not check the skill beforehand: a purchase that cannot be
        // made comes back as the back end's error.
        APIUtils::PostAPI<UpgradePowerUpResponse>(
            Owner::WholeRun(), request, Url(RequestString::POST_UPGRADE_POWER_UP),
            [answer](const UpgradePowerUpResponse& reply) { answer.Done(reply); }, [answer] { answer.TimedOut(); },
            [answer](const ErrorResponse& error) { answer.Error(error); });
    }

    void BuyShopItem(const PurchaseItemRequest& request, SpendAnswer<PurchaseItemResponse> answer) override {
        APIUtils::PostAPI<PurchaseItemResponse>(
            Owner::WholeRun(), request, Url(RequestString::PURCHASE_ITEM),
            [answer, itemId = request.itemId](const PurchaseItemResponse& reply) {
                // Credited decides, not the mere arrival of a reply. The item's id is captured for
                // the log because the request is a reference that may be gone by then.
                if (reply.Credited()) return answer.Done(reply);
                base::LogWarning("[Shop] the back end answered the purchase of item {} with status '{}'{}", itemId,
                                 reply.status, reply.userProperty ? "" : " and no balances");
                // The caller gets a plain refusal; the status that explains it stays in the log
                // line above.
                answer.Refuse("nothing was bought");
            },
            [answer] { answer.TimedOut(); }, [answer](const ErrorResponse& error) { answer.Error(error); });
    }

    void ShopItems(EconomyAnswer<std::vector<ShopDataResponse>> answer) override {
        // A list cannot stand for null here, so a reply of null ends as a time-out, while an empty
        // list is answered as done.
        APIUtils::GetAPI<std::vector<ShopDataResponse>>(
            Owner::WholeRun(), nullptr, Url(RequestString::GET_SHOP_DATA),
            [answer](const std::vector<ShopDataResponse>& items) { answer.Done(items); },
            [answer] { answer.TimedOut(); }, [answer](const ErrorResponse& error) { answer.Error(error); });
    }

    // The back end's ledger paid it, by its payment's id, when it accepted it: the device records nothing, and reads
    // the balances after. Accepted is paid, whether or not the balances then come.
    void CreditStoreOrder(const PurchaseItemV5Response&, EconomyAnswer<StoreOrderCredit> answer) override {
        // All three outcomes are answered as done and fresh, because the order itself is already
        // settled. The balances are set in the first alone, so the caller must test for them
        // before showing new figures.
        APIUtils::GetAPI<UserProperty>(
            Owner::WholeRun(), nullptr, Url(RequestString::GET_RELOAD_PROPERTIES),
            [answer](const UserProperty& balances) { answer.Done({.fresh = true, .balances = balances}); },
            [answer] { answer.Done({.fresh = true}); },
            [answer](const ErrorResponse&) { answer.Done({.fresh = true}); });
    }

    // The back end began the day, and paid it, with the sign-in.
    void CheckInDay(PendingCheckinTrigger, EconomyAnswer<DayCheckIn> answer) override { answer.Done({}); }

    // No turn of the day is left for the device to carry out, which fits CheckInDay's empty answer
    // and ClaimDay's refusal.
    bool DayTurnPending() const override { return false; }

    void ClaimDay(base::WriteKind, EconomyAnswer<DayRewardClaim> answer) override {
        answer.Refuse("the back end paid the day with the sign-in");
    }

    void DailyLadder(EconomyAnswer<DailyRewardConfigResponse> answer) override {
        APIUtils::GetAPI<DailyRewardConfigResponse>(
            Owner::WholeRun(), nullptr, Url(RequestString::GET_DAILY_REWARD_CONFIG),
            [answer](const DailyRewardConfigResponse& reply) {
                // A ladder without days is refused, so a caller that gets an answer can count on
                // at least one entry.
                if (!reply.dailyRewardData.empty()) return answer.Done(reply);
                base::LogError("DailyRewardConfigResponse NULL");
                answer.Refuse("the back end sent no days");
            },
            [answer] { answer.TimedOut(); }, [answer](const ErrorResponse& error) { answer.Error(error); });
    }

    void RevealReward(HeldRewards::Kind kind, EconomyAnswer<HeldRewards::Revealed> answer) override {
        // The reward was set aside on the device earlier, so this answers before it returns,
        // without a request.
        if (auto shown = HeldRewards::WithHeld(kind)) return answer.Done({kind, *shown});
        answer.Refuse("no reward is held back");
    }

    void HomeUserData(EconomyAnswer<UserData> answer) override {
        // Just the success callback is given, so a failure calls nothing on the answer and the
        // menus keep what they show.
        APIUtils::GetAPI<UserData>(Owner::WholeRun(), nullptr, Url(RequestString::GET_USER_DATA),
                                   [answer](const UserData& reply) { answer.Done(reply); });
    }

    void MenuBadges(EconomyAnswer<UserData> answer) override {
        base::Log("Get API User Data");
        // The badges are drawn from the same user data, so both methods share one request and its
        // silence on failure.
        HomeUserData(std::move(answer));
    }

    void ChangeNickName(const std::string& nickName, EconomyAnswer<ChangeNickNameResponse> answer) override {
        // The name is typed by the player and lands in the query, hence the escaping.
        // PostAPIParameter takes no error callback, so a refused name arrives as a time-out,
        // without the back end's message.
        APIUtils::PostAPIParameter<ChangeNickNameResponse>(
            Owner::WholeRun(), Url(RequestString::CHANGE_NICK_NAME + APIUtils::EscapeQueryValue(nickName)),
            [answer](const ChangeNickNameResponse& reply) { answer.Done(reply); }, [answer] { answer.TimedOut(); });
    }

    void ChangeAvatar(const ChangeAvatarRequest& request, EconomyAnswer<ChangeAvatarResponse> answer) override {
        // The image's name alone is sent, in the address; the rest of the request object stays
        // behind.
        APIUtils::PostAPIParameter<ChangeAvatarResponse>(
            Owner::WholeRun(), Url(RequestString::CHANGE_AVATAR + APIUtils::EscapeQueryValue(request.imgName)),
            [answer](const ChangeAvatarResponse& reply) { answer.Done(reply); }, [answer] { answer.TimedOut(); });
    }

    void ChangeLanguage(const std::string& language, EconomyAnswer<ChangeLanguageResponse> answer) override {
        // The code is put in capitals for the address, so "vi" goes out as "VI". It is not
        // escaped, so callers must pass a plain code.
        APIUtils::PostAPIParameter<ChangeLanguageResponse>(
            Owner::WholeRun(), Url(FormatText(RequestString::POST_CHANGE_LANGUAGE, base::ToUpper(language))),
            [answer](const ChangeLanguageResponse& reply) {
                base::Log("Change language status: {} - message: {}", reply.success, reply.messageText);
                // Passed on even when success is false, unlike in RentTower, so the caller must
                // look at the flag itself.
                answer.Done(reply);
            },
            [answer] { answer.TimedOut(); });
    }

    // Fields not named here keep the defaults of EconomyRules, so a new rule takes its default in
    // this form until it is set.
    EconomyRules Rules() const override { return {.predatorSkillsBadged = true}; }

    ShopPurchaseNeeds ShopNeeds() const override {
        // Tells the shop what must hold before a purchase in this form; the three flags are
        // spelled out, the false ones too.
        return {.tokenBeforeFlowerPurchase = true, .backEndBeforeStore = false, .towerBoughtByStatus = false};
    }
};

// Stands before kRegistered on purpose: objects in one source file are initialised in order, so
// the form is complete when its address is handed over. Being static, it lasts as long as the
// program, which the kept pointer relies on.
OnlineEconomy form;
// Initialising the constant registers the form as the program loads. The comma drops what
// RegisterEconomyForm returns and yields true.
[[maybe_unused]] const bool kRegistered = (RegisterEconomyForm(EconomyForm::Online, &form), true);

}  // namespace
}  // namespace game
