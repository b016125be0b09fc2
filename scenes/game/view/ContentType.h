#pragma once

namespace vexo::scene::game::view {

// The four popups of the wheel game (PopupView::ContentType).
enum class ContentType { Lucky = 0, Unlucky = 1, Right = 2, Exit = 3 };

}  // namespace vexo::scene::game::view
