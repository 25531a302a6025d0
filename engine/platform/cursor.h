// A colour mouse cursor made from pixels by the platform factory, shown over the application's
// window with ShowCursor. Made and shown on the main thread.
#pragma once

namespace platform {

class Cursor {
public:
    virtual ~Cursor() = default;
};

}  // namespace platform
