/*
 * Counts frames to fill the bar while a timer runs for five seconds, and changes to the title only
 * when both are done. Once the bar is full, a check every second tries again until the timer has
 * set its flag.
 */
#include "shell/loading_screen.h"

namespace shell {
namespace {

constexpr int delaycount = 5;  // Seconds.
constexpr int totalFrameToLoad = engine::framesPerSecond * delaycount;
constexpr double checkEveryMs = 1000;

struct Loading {
  int frameLoaded = 0;
  bool interstitialSkip = false;  // The five seconds have passed on the clock too.
  engine::Ticket progressing;
};

}  // namespace

void enterLoadingScreen(const engine::Clip& main) {
  const engine::Clip content = main["bar_content"];
  const auto loading = std::make_shared<Loading>();
  const auto doLoadGame = [main, loading] {
    if (loading->interstitialSkip) main.gotoAndStop("mainpage");
  };
  content["Loader_txt"].setText("");
  content["loadbar.bar"].setScaleX(0);
  content.after(delaycount * 1000, [loading] { loading->interstitialSkip = true; });
  loading->progressing = content.eachFrame([content, loading, doLoadGame] {
    const int loaded = ++loading->frameLoaded;
    // Whole percent, rounded down: a second's worth of frames, a fifth of the total, reads 20%.
    content["Loader_txt"].setText(std::to_string(loaded * 100 / totalFrameToLoad) + "%");
    content["loadbar.bar"].setScaleX(static_cast<double>(loaded) / totalFrameToLoad);
    if (loaded < totalFrameToLoad) return;
    // Without the cancel, each later frame would pass 100% and add another repeating check.
    loading->progressing.cancel();
    content.every(checkEveryMs, doLoadGame);
  });
}

}  // namespace shell
