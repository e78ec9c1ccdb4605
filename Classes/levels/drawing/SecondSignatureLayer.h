// The panel on which the player draws the card of level 5: a pad, a row of crayons and a trash can. It is
// made once and then shown and hidden, and keeps its drawing and its colour.
#pragma once

#include "Classes/levels/drawing/SignatureNode.h"
#include "engine/ui/ScrollView.h"

class SecondSignatureLayer final : public Layer {
 public:
  // It starts shown. Empty when its layout or its canvas cannot be made.
  static Ref<SecondSignatureLayer> create() { return make<SecondSignatureLayer>(); }

  bool init() override;
  void onEnterTransitionDidFinish() override;

  void show(bool animated);
  // Hands the drawing over, even an empty one.
  void hide(bool animated);

  // The sprite shows the pad's canvas itself.
  Callback<void(const Ref<Sprite>& drawing)> signatureDoneCallback;

 private:
  bool initTrashCan(Widget* button);
  void sweepPalette();
  void liftCrayon(int tag);
  void onColorSelected(Widget& sender, TouchPhase phase);
  void onTrashCanTouchEvent(Widget& sender, TouchPhase phase);

  Ref<SignatureNode> signatureNode;
  ScrollView* colorScrollView = nullptr;
  Ref<Armature> trashCanArmature;
};
