#pragma once

namespace confetti {

class Node;

/// Makes the UI camera and, below it, the root canvas with one canvas for each layer of panels. Gives the root canvas.
///
/// Like the play camera, the UI camera has half-height 5. The layers' sorting orders are 0, 1000 and 1500; the last,
/// for pop-ups, is on SortingLayers::PopUp, and so must be whatever a pop-up gives an order of its own.
Node* CreateUIRoot();

}
