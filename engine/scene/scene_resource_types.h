// Registration of the resource types the scene layer reads: "scene_resource" (descriptions,
// from resource lists and packs) and "motion_resource" (files with the extension "motion"). It
// also installs the motion players' creator, so objects given a motion play its key frames.
// Call once at start-up, before the resource groups load.
#pragma once

void RegisterSceneResourceTypes();
