#pragma once
// The guide's panels and components: their component types and their
// registrations in the UI registry (the hand as "Guide/GuideHandPanel", the
// mask as "Guide/HighlightMaskPanel2", both single instances, not cached).
namespace Morvik {

// Once per process; the registrations keep a prefix path already set.
void RegisterGuidePanels();

}  // namespace Morvik
