#pragma once
// What the logic needs from the outside world. The platform layer implements
// it for a terminal and for plain standard input and output; tests implement
// it with scripted keys.
#include <cstdint>

#include "console/text_screen.hpp"
#include "core/key.hpp"
#include "core/pixel_grid.hpp"

namespace meridiana {

// What the program is about to wait for.
enum class WaitKind : std::uint8_t {
    Key,    // one key press: readKey, the closing pause
    Entry,  // the next key of a line being edited
};

class Host {
public:
    virtual ~Host() = default;
    // Brings the user's view up to date: the text screen with its cursor, or,
    // while the graphics screen is up, the picture. Called right before every
    // wait for a key.
    virtual void show(const TextScreen& text, const PixelGrid* picture, WaitKind wait) = 0;
    // Blocks until a key arrives; never polls.
    virtual Key waitKey() = 0;
    // Drops every key typed ahead.
    virtual void discardKeys() = 0;
    virtual void beep() = 0;
    // Whether standard input and standard output are both the console.
    virtual bool consoleIO() const = 0;
    // The run is over (normally or by a stop): last look at the screen.
    virtual void finish(const TextScreen& text, const PixelGrid* picture) = 0;
};

}  // namespace meridiana
