/*
 * Puts the window and its placed controls back at the geometry held in design, in twips.
 * putAtDesignPlaces sets the window size first, then hands each group to a helper: lines get their
 * end points, the labels, music switches, art area, Text1 and File1 get twip rectangles, and the
 * disc and highlight pictures get their places.
 */
#include "mainwindow/designplaces.h"

#include "art/artview.h"
#include "mainwindow/design.h"
#include "platform/filelistbox.h"
#include "platform/hotspotlabel.h"
#include "platform/linecontrol.h"
#include "platform/picture.h"
#include "platform/textbox.h"

namespace {

void putLines(FrmMainControls& controls)
{
    // The index runs over controls.lines and reads design::lines at the same index, so
    // design::lines needs at least as many entries as there are line controls.
    for (std::size_t i = 0; i < controls.lines.size(); ++i) {
        const design::LineDesign& d = design::lines[i];
        LineControl& line = *controls.lines[i];
        line.setX1(static_cast<float>(d.from.x()));
        line.setY1(static_cast<float>(d.from.y()));
        line.setX2(static_cast<float>(d.to.x()));
        line.setY2(static_cast<float>(d.to.y()));
    }
}

void putLabels(FrmMainControls& controls)
{
    // Position in this array is the label's number less one: labels[0] gets label1 and labels[8]
    // gets label9. controls.labels must therefore hold no more than nine labels.
    const TwipRect labels[] = {design::label1, design::label2, design::label3, design::label4, design::label5,
                               design::label6, design::label7, design::label8, design::label9};
    for (std::size_t i = 0; i < controls.labels.size(); ++i)
        controls.labels[i]->twips().setRect(labels[i]);
    controls.sndOn->twips().setRect(design::sndOn);
    controls.sndOff->twips().setRect(design::sndOff);
}

void putPictures(FrmMainControls& controls)
{
    // Both disc frames share one place, so they lie exactly on top of each other.
    controls.cd[0]->setPlace(design::disc);
    controls.cd[1]->setPlace(design::disc);
    controls.closeHighlight->setPlace(design::closeHighlight);
    controls.musicHighlight->setPlace(design::musicHighlight);
    controls.infoHighlight->setPlace(design::infoHighlight);
    controls.contactHighlight->setPlace(design::contactHighlight);
}

} // namespace

void putAtDesignPlaces(FrmMainControls& controls, WindowTwips& window)
{
    window.setSize(design::windowWidth, design::windowHeight);
    putLines(controls);
    controls.txtASCIIborder->twips().setRect(design::artArea);
    controls.Text1->twips().setRect(design::text1);
    controls.File1->twips().setRect(design::file1);
    putLabels(controls);
    putPictures(controls);
}
