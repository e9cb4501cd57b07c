/*
 * Keeps one text object, built on first use, for all callers.
 */
#include "platform/ui/Clipboard.h"

namespace vorda::ui {

ClipboardText& Clipboard()
{
    static ClipboardText clipboard;
    return clipboard;
}

}  // namespace vorda::ui
