// The game panel's tooltip: white text on a dark plate near the cursor, kept on the screen and
// off the cursor's picture, so that it reads over any scene. It uses only the dialogue test
// it is given: while a dialogue runs, every text asked for clears it. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/types.h"
#include "graphics/math/bounding_box.h"
#include "graphics/text/text_layout.h"

class cModelController;

class cPanelTooltip {
public:
    static constexpr int kFont = 6;

    // Where a tooltip of a laid-out size stands for the cursor: the origin of its text and
    // the plate behind it, which keeps inside the screen and clear of the cursor's picture
    // (above the cursor, or below it near the top edge; moved in from the side edges).
    struct Place {
        Vec3 text;
        BoundingBox plate;
    };

    explicit cPanelTooltip(std::function<bool()> isDialogBusy);
    ~cPanelTooltip();

    // Lays the text out once; the same text again changes nothing.
    void Set(const WString& text);
    const WString& Get() const { return m_text; }
    // At the cursor, over everything drawn before.
    void Draw();

    static Place PlaceFor(const Vec3& cursor, const Vec3& textSize);
    // The room a tooltip's plate leaves round the cursor's point: the arrow is drawn below
    // and right of it, the other cursors centred on it.
    static BoundingBox CursorClearance(const Vec3& cursor);

private:
    void DrawPlate(const BoundingBox& plate);

    std::function<bool()> m_isDialogBusy;
    WString m_text;
    TextLayout m_layout;
    std::vector<TextVertex> m_vertices;
    std::unique_ptr<cModelController> m_plate;
};
