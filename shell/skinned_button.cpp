/*
 * Creates a button of the control library with its caption and font handed over as stored
 * properties at loading, then names it and puts it in its place.
 */
#include "shell/skinned_button.h"

#include "shell/appearance.h"

namespace shell {

platform::HostedControl* PlaceSkinnedButton(const platform::ControlHost& host, QWidget& container, const QString& name,
                                            const QString& caption, Twips place) {
  const control_interface::PropertyBag stored = {{"Caption", caption}, {"Font", TextFont()}};
  return Place(host.Load("Prj_Lumivane.xpcmdbutton", name, container, stored), name, place);
}

}  // namespace shell
