#pragma once

#include <functional>
#include <string>

// The outside services that the shell calls. Their notices arrive as events of the stage's loop.
namespace engine {

enum class AdvertKind { Banner, Interstitial, RewardedVideo };
enum class AdvertNotice {
  FailedToArrive,
  Arrived,
  Presented,
  Dismissed,
  LeftApplication,
  VideoOpened,
  VideoStarted,
  VideoClosed,
  Rewarded
};

// Its requests may throw.
class AdvertService {
 public:
  virtual ~AdvertService() = default;
  virtual bool supported() const = 0;
  virtual void start(const std::string& bannerUnit) = 0;
  virtual void listen(std::function<void(AdvertNotice, AdvertKind)> listener) = 0;
  // At the service's smart size, in the bottom left corner.
  virtual void showSmartBanner(const std::string& unit) = 0;
  virtual void refreshBanner() = 0;
  // Each is shown as soon as it has loaded.
  virtual void requestInterstitial(const std::string& unit) = 0;
  virtual void requestRewardedVideo(const std::string& unit) = 0;
};

enum class PushNotice {
  AlertDismissed,
  InForeground,
  ReturnedFromNotification,
  TokenRegistered,
  TokenFailed,
  TagsLoaded,
  TagsFailed
};

class PushService {
 public:
  virtual ~PushService() = default;
  virtual bool supported() const = 0;
  virtual bool notificationsAvailable() const = 0;
  virtual void start(const std::string& appId, const std::string& senderNumber, bool option) = 0;
  virtual void listen(std::function<void(PushNotice)> listener) = 0;
};

enum class ShareKind { FacebookPost, AppInvite, Tweet, Generic };
enum class ShareResult { Finished, Cancelled, Failed };
enum class LoginNotice { LoggedIn, LoggedOut, Cancelled, Failed, InviteOpened };

// What a share dialog is given; each kind leaves some of it empty.
struct Share {
  ShareKind kind;
  std::string title;
  std::string text;
  std::string link;
  std::string imageLink;
  std::string picture;  // A PNG file's bytes.
  int pictureSize = 0;  // Its width and height, where the sheet wants to be told.
  bool option = false;

  bool operator==(const Share&) const = default;
};

class SharingService {
 public:
  virtual ~SharingService() = default;
  virtual bool supported() const = 0;
  virtual void start() = 0;
  virtual bool supportsFacebook() const = 0;
  virtual void startFacebook(const std::string& appId, const std::string& secondSetting) = 0;
  virtual void listen(std::function<void(LoginNotice)> listener) = 0;
  virtual bool loggedIn() const = 0;
  virtual void logIn(const std::string& permission) = 0;
  virtual bool available(ShareKind kind) const = 0;
  virtual void share(const Share& share, std::function<void(ShareResult)> done) = 0;
};

struct Services {
  AdvertService& adverts;
  PushService& push;
  SharingService& sharing;
};

}  // namespace engine
