#include "engine/foresight.h"

#include "engine/layout.h"

namespace engine {
namespace {

// A frame as it first shows, before any script has moved its clips: each rests on frame 1 where it was drawn.
// Layers that the clip shows now as well are left out, since what they hold has been drawn already.
void listFrame(const Module& module, const Timeline& timeline, int frame, std::optional<int> now, const Matrix& toStage,
               const Filter* filter, DrawList& list) {
  for (const Layer& layer : timeline.layers) {
    const Pose pose = layer.poseOn(frame);
    if (!layer.existsOn(frame) || (now && layer.existsOn(*now)) || !passes(filter, layer) || pose.opacity <= 0)
      continue;
    const Matrix placed = toStage * pose.matrix;
    if (const auto* clip = std::get_if<ClipLayer>(&layer.content)) {
      const Matrix origin = Matrix::translation(clip->origin.x, clip->origin.y);
      listFrame(module, module.timelines[clip->timeline], 1, std::nullopt, placed * origin, filter, list);
    } else if (const auto* shown = std::get_if<PictureLayer>(&layer.content)) {
      const Picture& picture = module.pictures[shown->picture];
      list.push_back({DrawnPicture{picture.id, &picture.stripes, shown->box}, placed});
    }
  }
}

const Filter* filterAround(const Node* node) {
  for (; node; node = node->parent) {
    if (node->filter) return &node->filter;
  }
  return nullptr;
}

double area(const Drawn& drawn) {
  const Rect box = drawn.toStage.apply(std::get<DrawnPicture>(drawn.content).box);
  return box.w * box.h;
}

// Each frame's largest pictures first, and the frames in turn, so that a renderer with room for only part of it all
// has the backdrops of every frame that may come next.
DrawList takingTurns(std::vector<DrawList> frames) {
  for (DrawList& frame : frames) std::ranges::stable_sort(frame, std::greater(), area);
  DrawList list;
  for (std::size_t turn = 0;; ++turn) {
    const std::size_t before = list.size();
    for (const DrawList& frame : frames) {
      if (turn < frame.size()) list.push_back(frame[turn]);
    }
    if (list.size() == before) return list;
  }
}

void collectForeseen(Node& node, std::vector<DrawList>& frames) {
  if (node.foresight && node.module) {
    for (const std::string& label : node.foresight()) {
      const auto frame = node.timeline.labels.find(label);
      if (frame == node.timeline.labels.end() || frame->second == node.frame) continue;
      listFrame(*node.module, node.timeline, frame->second, node.frame, node.toStage(), filterAround(&node),
                frames.emplace_back());
    }
  }
  for (const Node::Child& child : node.children) {
    if (child.node) collectForeseen(*child.node, frames);
  }
}

}  // namespace

DrawList listForeseen(Node& root) {
  std::vector<DrawList> frames;
  collectForeseen(root, frames);
  return takingTurns(std::move(frames));
}

}  // namespace engine
