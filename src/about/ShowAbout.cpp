#include "about/ShowAbout.h"

#include "about/ReplaceText.h"
#include "about/VersionText.h"
#include "about/frmAboutApp.h"

namespace tarnwick {

namespace {

constexpr std::int16_t kExactCase = -1;

} // namespace

// The dialog is loaded afresh by the first access below, so its opening cue sounds before
// any text is set; it lays itself out from these texts once it is shown.
void ShowAbout(const Platform& platform, frmAboutApp& about, forms::Form& owner)
{
    const AppInfo& app = platform.app;
    forms::Form& dialog = about.form();

    dialog.control(u"labAppName").setCaption(app.productName + u".");
    dialog.control(u"labAppTitle").setCaption(app.productName + u".");
    dialog.control(u"lab_Version_value")
        .setCaption(VersionText(app.major, app.minor, app.revision));
    dialog.control(u"lab_By_value").setCaption(app.copyright);
    dialog.control(u"lab_Website_URL").setCaption(app.website);
    dialog.control(u"lab_Email_address").setCaption(app.email);
    // The version information holds one line; "|" marks where the description breaks.
    const rt::Text description
        = ReplaceText(app.fileDescription, u"|", rt::Text(rt::kCrLf), kExactCase);
    dialog.setCaption(app.productName + u" information:");
    dialog.control(u"labProgInfo").setCaption(description);
    dialog.setIcon(owner.Icon());

    dialog.ShowModal(owner);
}

} // namespace tarnwick
