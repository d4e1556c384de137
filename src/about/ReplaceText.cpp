#include "about/ReplaceText.h"

namespace tarnwick {

rt::Text ReplaceText(rt::Text text, rt::Text find, rt::Text replacement, std::int16_t caseSensitive)
{
    if (find.empty())
        return text;

    // The lower-case mapping is one character for one, so a position found in the
    // lower-cased copy is the same position in the text itself; the copies are made once
    // and read in step with the text.
    const bool exact = caseSensitive != 0;
    const rt::Text foldedText = exact ? text : rt::lower(text);
    const rt::Text foldedFind = exact ? find : rt::lower(find);
    const std::size_t findLength = find.size();

    rt::Text result;
    std::size_t restStart = 0;
    while (restStart < text.size()) {
        const rt::TextView rest = rt::TextView(text).substr(restStart);
        const rt::TextView foldedRest = rt::TextView(foldedText).substr(restStart);
        if (foldedRest.substr(0, findLength) == foldedFind) {
            result += replacement;
            restStart += findLength;
            continue;
        }
        const std::int32_t position = rt::find(foldedRest, foldedFind);
        if (position == 0) {
            result += rest;
            break;
        }
        // Copy what lies before the occurrence; the next round replaces it.
        result += rest.substr(0, static_cast<std::size_t>(position - 1));
        restStart += static_cast<std::size_t>(position - 1);
    }
    return result;
}

} // namespace tarnwick
