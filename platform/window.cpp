/*
 * Opens the SDL window, turns its events into inputs on the stage and puts the renderer's pixels
 * on its surface. Events pass through `State::take` into a queue that `nextInput` empties one at a
 * time. Events that cost the window its picture set `pictureLost` instead, and the next `show`
 * then presents the whole picture rather than the damage alone. The renderer is made by the first
 * `show` and again whenever the surface changes size.
 */
#include "platform/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <deque>

#include "platform/owned.h"
#include "platform/renderer.h"
#include "platform/subsystem.h"

namespace platform {
namespace {

using Kind = Input::Kind;
using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr int preferredWidth = 1280;
constexpr int iconSide = 128;
constexpr int usualRefreshRate = 60;
// One hour, which keeps the conversion to `int` in `wait` within range however large the time
// asked for.
constexpr double longestWaitMs = 3'600'000;

// To be called only once video is started, since SDL has no current driver before that.
bool isVideoDriver(std::string_view name) {
  return name == SDL_GetCurrentVideoDriver();
}

// The hints come before the start because SDL chooses its driver while starting.
Subsystem startVideo() {
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // Left to itself, SDL would fall back on a driver that shows nothing.
  if (std::string_view(SDL_GetPlatform()) == "Linux") SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm");
  return Subsystem(SDL_INIT_VIDEO);
}

SDL_Window* createWindow(const char* title) {
  // X11 takes finished pixels as they are; going through OpenGL would only cost time and memory.
  if (isVideoDriver("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  constexpr double aspect = engine::stageBox.w / engine::stageBox.h;
  // The widest window that fits the display and keeps the stage's shape. With an aspect of 1.5 and
  // room for 1000 by 600, the smallest of 1280, 1000 and 900 is 900, and the height is 600.
  double width = preferredWidth;
  if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0)
    width = std::min({width, 1.0 * room.w, room.h * aspect});
  SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::lround(width),
                                        std::lround(width / aspect), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw std::runtime_error(SDL_GetError());
  return window;
}

// The picture is far larger than a window manager wants.
void setIcon(SDL_Window* window, const std::filesystem::path& file) {
  // A missing or unreadable picture leaves `icon` null, and the window simply keeps the icon it
  // has.
  const Surface loaded(IMG_Load(file.c_str()));
  Surface icon(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
  // Halving step by step lets every pixel count, where one big reduction would skip many. A side
  // of 1024 goes to 512, 256 and 128; one of 300 stops at 150. If a half cannot be made, the loop
  // ends with no icon.
  while (icon && icon->w >= 2 * iconSide) {
    Surface half(SDL_CreateRGBSurfaceWithFormat(0, icon->w / 2, icon->h / 2, 32, SDL_PIXELFORMAT_ARGB8888));
    if (half) SDL_SoftStretchLinear(icon.get(), nullptr, half.get(), nullptr);
    icon = std::move(half);
  }
  if (icon) SDL_SetWindowIcon(window, icon.get());
}

// Copies the damaged boxes into the window's own pixel format and shows only those. The renderer
// must be as wide as the surface, because `surface.w` serves as the length of its rows; `show`
// sees to that.
void present(SDL_Window* window, SDL_Surface& surface, Renderer& renderer, const Damage& damage) {
  std::vector<SDL_Rect> rects;
  for (const PixelBox& box : damage) {
    auto* target = static_cast<Uint8*>(surface.pixels) + box.top * surface.pitch;
    SDL_ConvertPixels(box.width(), box.height(), SDL_PIXELFORMAT_RGB888,
                      renderer.pixels() + box.top * surface.w + box.left, surface.w * 4, surface.format->format,
                      target + box.left * surface.format->BytesPerPixel, surface.pitch);
    rects.push_back({box.left, box.top, box.width(), box.height()});
  }
  if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
}

}  // namespace

struct Window::State {
  State(const char* title, const Installation& installation)
      : installation(installation), window(createWindow(title)) {}

  // Mouse positions come in window units, which on a high-density display are not the surface's
  // pixels, so the window's size is the right divisor.
  engine::Point onStage(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {x * engine::stageBox.w / width, y * engine::stageBox.h / height};
  }

  // SDL reports the first finger as a mouse.
  void take(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const bool down = event.state == SDL_PRESSED;
    inputs.push_back({down ? Kind::Press : Kind::Release, onStage(event.x, event.y)});
    // A lifted finger points at nothing, unlike a mouse button let go, so the pointer leaves the
    // stage as well.
    if (!down && event.which == SDL_TOUCH_MOUSEID) inputs.push_back({Kind::Leave});
  }

  void take(const SDL_KeyboardEvent& event) {
    const bool back = event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK;
    // A key held down repeats its event, but counts as one Back.
    if (back && !event.repeat) inputs.push_back({Kind::Back});
  }

  void take(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED) pictureLost = true;
    if (event.event == SDL_WINDOWEVENT_LEAVE) inputs.push_back({Kind::Leave});
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) inputs.push_back({Kind::Activate});
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) inputs.push_back({Kind::Deactivate});
  }

  void take(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) inputs.push_back({Kind::Move, onStage(event.motion.x, event.motion.y)});
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) take(event.button);
    if (event.type == SDL_KEYDOWN) take(event.key);
    if (event.type == SDL_WINDOWEVENT) take(event.window);
    if (event.type == SDL_QUIT) inputs.push_back({Kind::Close});
  }

  // Must stay the first member: the window and the cursor need video started, and being destroyed
  // in reverse order they are gone before it stops.
  Subsystem video = startVideo();
  Installation installation;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<SDL_Cursor, SDL_FreeCursor> hand{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)};
  std::optional<Renderer> renderer;
  std::deque<Input> inputs;
  bool pictureLost = true;
};

// The `try` covers the initialiser too, so a failure to start video or to create the window also
// gets the line for the player.
Window::Window(const char* title, const Installation& installation) try
    : state_(std::make_unique<State>(title, installation)) {
  // SDL may start text input along with video, which can bring up an on-screen keyboard or an
  // input method.
  SDL_StopTextInput();
} catch (const std::runtime_error& error) {
  throw std::runtime_error(std::string("no display to open a window on (") + error.what() + ")");
}

Window::~Window() = default;

void Window::wait(double ms) {
  // Given no event to fill, SDL leaves what arrives in its queue for `nextInput`. Inputs already
  // taken into `State` do not end the sleep, so `nextInput` should have returned none first.
  // Rounding up makes 0.4 ms a wait of 1 and not of 0.
  if (ms > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(std::min(ms, longestWaitMs))));
}

std::optional<Input> Window::nextInput() {
  // An event can yield no input, or two, so polling goes on until there is something to return or
  // SDL has no more.
  for (SDL_Event event; state_->inputs.empty() && SDL_PollEvent(&event);) state_->take(event);
  if (state_->inputs.empty()) return {};
  const Input input = state_->inputs.front();
  state_->inputs.pop_front();
  return input;
}

bool Window::needsDrawing() const {
  return state_->pictureLost;
}

bool Window::prepare(const engine::DrawList& foreseen) {
  // False as well before the first `show`, as there is no renderer yet.
  return state_->renderer && state_->renderer->prepare(foreseen);
}

void Window::show(const engine::DrawList& list) {
  SDL_Window* window = state_->window.get();
  bool whole = std::exchange(state_->pictureLost, false);
  // Asked for afresh each time, since a resize makes the earlier surface invalid.
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return;
  std::optional<Renderer>& renderer = state_->renderer;
  const bool first = !renderer;
  if (first || renderer->box() != PixelBox{0, 0, surface->w, surface->h}) {
    renderer.emplace(state_->installation.font(), surface->w, surface->h);
    whole = true;
  }
  renderer->draw(list);
  present(window, *surface, *renderer, whole ? Damage{renderer->box()} : renderer->damage());
  // Decoding the icon should not hold up the first picture.
  if (first) setIcon(window, state_->installation.icon());
}

void Window::showHandCursor(bool hand) {
  SDL_Cursor* wanted = hand ? state_->hand.get() : SDL_GetDefaultCursor();
  // Null if the system has no such cursor; the current one then stays.
  if (wanted && wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
}

double Window::refreshMs() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(state_->window.get()), &mode);
  // A rate of 0 means that the display does not tell, or that the query failed and left `mode`
  // zeroed; 60 then gives about 16.7 ms.
  return 1000.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : usualRefreshRate);
}

void showFatalError(const std::string& title, const std::string& reason) {
  // SDL draws its own box only while its video is started; without, it looks for a helper program.
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), reason.c_str(), nullptr);
  if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace platform
