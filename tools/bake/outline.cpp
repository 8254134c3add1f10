/*
 * Walks an expanded tree and sorts it into timelines of layers. Each clip gets a TimelineBuilder
 * of its own, which adds layers in painting order, while all of them share one Outline. Still
 * markup gathers in run_ until something needs a layer of its own; endRun then makes it a drawing,
 * and a picture layer that holds the drawing's index. So the run must end before another kind of
 * layer is added, or what lies beneath that layer would be painted on top.
 */
#include "bake/outline.h"

#include <cmath>
#include <utility>

#include "bake/clip_header.h"
#include "bake/placement.h"
#include "bake/transform.h"
#include "bake/values.h"
#include "bake/words.h"

namespace bake {

using engine::Layer;

namespace {

std::string attributeOf(const Element& element, const std::string& name, const std::string& otherwise) {
  const auto found = element.attributes.find(name);
  return found == element.attributes.end() ? otherwise : found->second;
}

double numberOf(const Element& element, const std::string& name) {
  return toNumber(attributeOf(element, name, "0"));
}

std::string nameOf(const Element& element) {
  const std::string* name = element.direction("clip") ? element.direction("clip") : element.direction("hotspot");
  return name ? *name : "";
}

// True for an empty group as well, such as one that only holds the place of what was left out.
bool showsNothing(const Element& element) {
  return element.tag == "g" && std::ranges::all_of(element.children, showsNothing);
}

// True if the element changes how its content is placed, so that this cannot share a picture with its neighbours.
bool standsApart(const Element& element) {
  return isClip(element) || std::ranges::any_of(std::array{"on", "tween", "when", "mask", "overlay", "loose", "field"},
                                                [&](const char* name) { return element.direction(name); });
}

engine::FieldLayer toField(const Element& text, const Placement& placement) {
  const auto style = [&](const char* name, const char* otherwise) {
    return attributeOf(text, name, placement.inherited(name, otherwise));
  };
  const engine::Matrix toClip = placement.toClip();
  // Sizes grow with the placement: where a is 2 and b is 0, a font size of 16 becomes 32.
  const double scale = std::hypot(toClip.a, toClip.b);
  const std::string anchor = style("text-anchor", "start");
  const std::string* width = text.direction("width");
  using engine::Align;
  return {toClip.apply(engine::Point{numberOf(text, "x"), numberOf(text, "y")}),
          {toNumber(style("font-size", "16")) * scale, toColor(style("fill", "#000")),
           anchor == "middle" ? Align::Center : (anchor == "end" ? Align::Right : Align::Left),
           width ? toNumber(*width) * scale : 0},
          text.children.empty() ? "" : trimmed(text.children.front().text)};
}

// Builds one clip's timeline, and through others of its kind those of the clips in it.
class TimelineBuilder {
 public:
  TimelineBuilder(Outline& outline, const Definitions& definitions) : outline_(outline), definitions_(definitions) {}

  // A builder is good for one call only, since its timeline is moved out at the end. Clips inside
  // add theirs to the outline first, so this one's index is known only after its content is done.
  // The offset is measured from the surrounding clip's origin.
  engine::ClipLayer build(const Element& clip, const Placement& placement) {
    timeline_ = readClipHeader(clip);
    const Placement inside = placement.insideClip(timeline_.frames);
    if (clip.tag == "rect" && clip.direction("hotspot")) {
      addArea({numberOf(clip, "x"), numberOf(clip, "y"), numberOf(clip, "width"), numberOf(clip, "height")}, inside);
    } else {
      addContent(clip, inside);
    }
    endRun();
    outline_.module.timelines.push_back(std::move(timeline_));
    return {outline_.module.timelines.size() - 1,
            {inside.clipOrigin.x - placement.clipOrigin.x, inside.clipOrigin.y - placement.clipOrigin.y}};
  }

 private:
  // Still elements that follow each other under the same placement: one picture.
  struct Run {
    std::string markup;
    Placement placement;
    Where where;
  };

  void add(const Element& element, const Placement& around) {
    for (const char* name : {"frames", "labels", "button"}) {
      if (element.direction(name) && !isClip(element)) throw BadValue("q:" + std::string(name) + " needs a clip");
    }
    const Placement placement = around.of(element, timeline_);
    // Ending the run both before and after keeps the element out of a picture with its neighbours,
    // whose frames or poses may differ.
    if (standsApart(element)) endRun();
    if (isClip(element)) {
      addLayer(TimelineBuilder(outline_, definitions_).build(element, placement), placement, nameOf(element));
    } else if (const auto* name = element.direction("field")) {
      addLayer(toField(element, placement), placement, *name);
    } else {
      addContent(element, placement);
    }
    if (standsApart(element)) endRun();
  }

  void addContent(const Element& element, const Placement& placement) {
    if (const auto* area = element.direction("area")) addArea(toRect(*area), placement);
    if (element.tag != "g") {
      Element shape = element;
      // The placement already holds this transform, and wrap would apply it a second time.
      shape.transform = {};
      return extendRun(toMarkup(shape), placement, element.where);
    }
    // Neighbours are wrapped together, so that a group's opacity or filter sees them as one.
    std::string still;
    for (const Element& child : element.children) {
      if (child.isStill()) {
        if (!showsNothing(child)) still += toMarkup(child);
        continue;
      }
      // What came before the child must be painted beneath it, so it is handed on first.
      extendRun(std::exchange(still, {}), placement, element.where);
      // Only a BadValue is given a place here, so an Error from deeper down keeps the innermost
      // one.
      blaming(child.where, [&] { add(child, placement); });
    }
    extendRun(still, placement, element.where);
  }

  void addArea(const engine::Rect& box, const Placement& placement) {
    endRun();
    addLayer(engine::AreaLayer{placement.toClip().apply(box)}, placement);
  }

  void extendRun(const std::string& markup, const Placement& placement, const Where& where) {
    if (markup.empty()) return;
    // The first markup decides the layer's placement, and later markup is only wrapped in its own.
    // Their frames and poses must therefore agree, which is why elements that stand apart end the
    // run.
    if (!run_) run_ = Run{{}, placement, where};
    run_->markup += placement.wrap(markup);
  }

  void endRun() {
    const std::optional<Run> run = std::exchange(run_, {});
    if (!run || isEmpty(run->placement.frames)) return;
    // A drawing is painted on its own, so it brings its definitions along.
    const std::string needed = "<defs>" + definitions_.neededBy(run->markup) + "</defs>";
    outline_.drawings.push_back({needed + run->markup, run->placement.window(), run->where});
    addLayer(engine::PictureLayer{outline_.drawings.size() - 1}, run->placement);
  }

  void addLayer(decltype(Layer::content) content, const Placement& placement, const std::string& name = "") {
    // toRanges would turn a set without frames into the list that stands for all of them.
    if (isEmpty(placement.frames)) return;
    if (!name.empty()) claim(name, placement.frames);
    Layer& layer = timeline_.layers.emplace_back(placement.layer);
    layer.content = std::move(content);
    layer.name = name;
    layer.frames = toRanges(placement.frames);
    const auto same = [](const engine::Pose& a, const engine::Pose& b) {
      return a.matrix == b.matrix && a.opacity == b.opacity;
    };
    while (layer.poses.size() > 1 && same(layer.poses.back(), layer.poses.end()[-2])) layer.poses.pop_back();
  }

  void claim(const std::string& name, const FrameSet& frames) {
    // Two elements may share a name if they take turns, such as one on frames 1-3 and the other on
    // 4-6.
    for (const FrameSet& earlier : framesByName_[name]) {
      if (!isEmpty(common(earlier, frames))) throw BadValue("the name '" + name + "' is used twice on one frame");
    }
    framesByName_[name].push_back(frames);
  }

  Outline& outline_;
  const Definitions& definitions_;
  engine::Timeline timeline_;
  std::optional<Run> run_;
  std::map<std::string, std::vector<FrameSet>> framesByName_;
};

}  // namespace

Outline toOutline(const Element& root, const Definitions& definitions) {
  Outline outline;
  blaming(root.where, [&] {
    // The root is placed as if in a clip of one frame, and is on in it.
    const Placement placement = Placement{.frames = {true}}.of(root, {});
    outline.module.root.content = TimelineBuilder(outline, definitions).build(root, placement);
  });
  return outline;
}

}  // namespace bake
