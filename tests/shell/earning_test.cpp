#include "in_shell.h"

using namespace engine;

struct Earning : InShell {
  // This goes through start(), so each call is also a restart: the saves stay, but what the shell
  // keeps in memory is built anew.
  void openPanel() {
    startOnLevelSelect();
    tap("earn_bt");
  }
  // The result tells whether the click landed, so expecting true also proves that this pop-up is
  // open.
  bool closePopUp(const std::string& name) { return support::click(*stage, name + ".close_bt"); }
  // Taking the calls leaves the list empty, so the next check sees only what came after this one.
  Calls takeAdvertCalls() { return std::exchange(adverts.calls, {}); }
};

TEST_F(Earning, TheServicesAreStartedWithTheirSettingsAndTheirOtherNoticesChangeNothing) {
  start();
  EXPECT_EQ(takeAdvertCalls(),
            (Calls{"start quenmire-banner", "banner quenmire-banner", "video quenmire-rewarded-video"}));
  EXPECT_EQ(push.calls, Calls{"quenmire-push 0 true"});
  EXPECT_EQ(sharing.calls, (Calls{"start", "facebook quenmire-social"}));
  push.notify(PushNotice::TokenFailed);
  sharing.notify(LoginNotice::LoggedIn);
  wait(120'000);
  EXPECT_EQ(takeAdvertCalls(), Calls{"refresh"});
  EXPECT_TRUE(sharing.shares.empty());
}

TEST_F(Earning, MissingServicesAreNotStartedAndTheirFailuresAreIgnored) {
  // The flags must be set before the shell starts, since start-up is when it decides which
  // services to start.
  adverts.isSupported = push.available = sharing.isSupported = false;
  openPanel();
  EXPECT_TRUE(adverts.calls.empty() && push.calls.empty() && sharing.calls.empty());
  tap("mc2");
  // The fake notes a request before throwing, so one entry shows that the shell asked and that the
  // exception did not escape the tap.
  EXPECT_EQ(adverts.calls.size(), 1U);
  tap("mc3");
  EXPECT_TRUE(closePopUp("notsup"));
}

TEST_F(Earning, InterstitialsComeWithALevelAndEveryThreeMinutesInItUnlessThePlayerIsAway) {
  // Counting also empties the list, so each expectation covers only the stretch since the one
  // before.
  const auto interstitials = [&] {
    return std::ranges::count(takeAdvertCalls(), "interstitial quenmire-interstitial");
  };
  startInLevel();
  wait(180'000);
  // One comes from entering the level and one from the three minutes that follow.
  EXPECT_EQ(interstitials(), 2);
  shell->deActivate();
  wait(180'000);
  EXPECT_EQ(interstitials(), 0);
  shell->activate();
  tap("Menu_bt");
  tap("levelSelect");
  wait(180'000);
  EXPECT_EQ(interstitials(), 0);
}

TEST_F(Earning, SomeAdvertNoticesMoveTheAdvertBlock) {
  using enum AdvertNotice;
  // The last member tells whether the notice puts the block at y 850.
  const std::tuple<AdvertNotice, AdvertKind, bool> cases[] = {
      {FailedToArrive, AdvertKind::Banner, true},      {Arrived, AdvertKind::Banner, false},
      {Arrived, AdvertKind::Interstitial, true},       {Presented, AdvertKind::Interstitial, true},
      {Dismissed, AdvertKind::Interstitial, true},     {LeftApplication, AdvertKind::Banner, true},
      {VideoOpened, AdvertKind::RewardedVideo, false}, {VideoStarted, AdvertKind::RewardedVideo, false},
      {VideoClosed, AdvertKind::RewardedVideo, false}};
  start();
  for (const auto& [notice, kind, moves] : cases) {
    // Without this reset a block moved by an earlier case would make the next one look moved too.
    clip("adblock").setPosition({});
    adverts.notify(notice, kind);
    EXPECT_EQ(clip("adblock").position().y, moves ? 850 : 0) << static_cast<int>(notice);
  }
  // A video that opens, starts and closes pays nothing without a Rewarded notice.
  EXPECT_EQ(shell->coins(), 100);
}

TEST_F(Earning, VideosPayInTurn) {
  startOnLevelSelect();
  // Four rewards go round, so the fifth video pays 14 again and the balance runs 114, 140, 162,
  // 180, 194.
  for (int reward : {14, 26, 22, 18, 14}) {
    takeAdvertCalls();
    const int before = shell->coins();
    tap("vd2");
    EXPECT_EQ(takeAdvertCalls(), Calls{"video quenmire-rewarded-video"});
    // The coins come with this notice and not with the tap, which only requests the video.
    adverts.notify(AdvertNotice::Rewarded, AdvertKind::RewardedVideo);
    EXPECT_EQ(shell->coins() - before, reward);
  }
}

TEST_F(Earning, TheGiftPaysOnceForEachDayOfTheMonth) {
  openPanel();
  // The full path is needed because the shell has another mc1 outside the panel.
  tap("purchasepanel.mc1");
  EXPECT_TRUE(clip("giftboxPlay").visible());
  wait(5000);
  EXPECT_FALSE(clip("giftboxPlay").visible());
  EXPECT_EQ(clip("purchasepanel.mc1").frame(), 2);

  openPanel();
  // The day changes after the shell has started, so the running shell still refuses; the restart
  // below sees the new day and pays another 100.
  ++system.day;
  tap("purchasepanel.mc1");
  EXPECT_TRUE(closePopUp("giftnotget")) << "the date is read once";
  EXPECT_EQ(shell->coins(), 200);
  openPanel();
  tap("purchasepanel.mc1");
  EXPECT_EQ(shell->coins(), 300);
}

TEST_F(Earning, EachShareSendsItsOwnContentAndPaysOnceADay) {
  using namespace settings;
  const std::string picture = modules.loadFile("icon.png");
  // An empty picture would equal another empty one and let the comparisons below pass without
  // proving anything.
  ASSERT_FALSE(picture.empty());
  // Each entry holds the button, the key its last day is saved under, and the exact share
  // expected.
  const std::tuple<const char*, const char*, Share> entries[] = {
      {"mc3",
       "lastFbShare",
       {ShareKind::FacebookPost, "Quenmire", "Congrats...If you feel excited in playing our games share this game.",
        storePageLink, imageLink}},
      {"mc4", "lastFbInvite", {ShareKind::AppInvite, "", "", appInviteLink, imageLink}},
      {"mc10",
       "lastTwShare",
       {ShareKind::Tweet, "", std::string("This is Talvor Games Twiter post! ") + appInviteLink, "", "", picture}},
      {"mc11",
       "lastcommanShare",
       {ShareKind::Generic, "", "Quenmire Escape Intersting Game", storePageLink, "", picture, 800}}};
  openPanel();
  for (const auto& [entry, dayKey, share] : entries) {
    tap(entry);
    EXPECT_TRUE(sharing.shares.back() == share) << entry;
    sharing.answer(ShareResult::Finished);
    // The second tap on the same day must end in the refusal pop-up.
    tap(entry);
    EXPECT_TRUE(closePopUp("giftnotget")) << entry;
    EXPECT_EQ(saved()[dayKey], Value(5.0));
  }
  // Four shares at 25 coins each on top of 100; the refused taps added nothing.
  EXPECT_EQ(shell->coins(), 200);

  // Day 5 is the day already saved, so the entries show frame 2 as used; on day 6 they are back on
  // frame 1. The day is set before openPanel() because it is read at start-up.
  for (const auto& [day, frame] : {std::pair(5, 2), std::pair(6, 1)}) {
    system.day = day;
    openPanel();
    for (const auto& [entry, dayKey, share] : entries) EXPECT_EQ(clip("purchasepanel")[entry].frame(), frame);
  }
}

TEST_F(Earning, OnlyTheGenericSharePaysForADialogThatDidNotFinish) {
  openPanel();
  for (const char* entry : {"mc3", "mc4", "mc10"}) {
    for (ShareResult result : {ShareResult::Cancelled, ShareResult::Failed}) {
      tap(entry);
      sharing.answer(result);
    }
  }
  EXPECT_EQ(shell->coins(), 100);
  tap("mc11");
  sharing.answer(ShareResult::Cancelled);
  // The generic share pays its 25 coins even when the answer is Cancelled.
  EXPECT_EQ(shell->coins(), 125);
}

TEST_F(Earning, AMissingSheetOrLoginOpensNoDialog) {
  sharing.hasSheets = false;
  openPanel();
  for (const char* entry : {"mc4", "mc10", "mc11"}) {
    tap(entry);
    EXPECT_TRUE(closePopUp("notsup")) << entry;
  }
  // Only the Facebook post needs a login: logged out, its tap asks for one and sends no share.
  sharing.isLoggedIn = false;
  tap("mc3");
  EXPECT_EQ(sharing.calls.back(), "login public_profile");
  EXPECT_TRUE(sharing.shares.empty());
}

TEST_F(Earning, TheDesktopsReelPaysOnlyWhenItRunsToItsEnd) {
  // This must come before the start, which picks the services by it.
  onDesktop = true;
  startOnLevelSelect();
  EXPECT_EQ(shell->coins(), 114) << "the reel at start-up";
  tap("vd2");
  wait(3000);
  EXPECT_EQ(stage->root()["desktop.countdown"].text(), "1");
  tap("desktop.close_bt");
  wait(5000);
  // Closing the reel early forfeits its reward, even after the time it would have needed has
  // passed.
  EXPECT_EQ(shell->coins(), 114);
  EXPECT_EQ(clip("adblock").position().y, 850) << "the banner failed to arrive";
}

TEST_F(Earning, TheDesktopsSheetFinishesOnlyWhenTheClipboardTakesTheShare) {
  onDesktop = true;
  openPanel();
  system.hasClipboard = false;
  for (const char* button : {"mc4", "cancel_bt", "mc4", "login_bt", "mc4", "cancel_bt", "mc4", "copy_bt"}) tap(button);
  // Three dismissed sheets and one failed copy pay nothing: 100 plus the 14 of the start-up reel
  // remain.
  EXPECT_EQ(shell->coins(), 114);
  system.hasClipboard = true;
  tap("mc3");
  tap("copy_bt");
  // A copy that succeeds counts as finished, so 114 becomes 139.
  EXPECT_EQ(shell->coins(), 139);
  EXPECT_TRUE(system.clipboard.starts_with("Congrats") && system.clipboard.ends_with(settings::storePageLink));
}
