#pragma once
// Templates of the balls and their effects, registered by path:
//   "Prefabs/BallPrefabs/Ball"            track ball
//   "Prefabs/BallPrefabs/ShootBall"       normal or colour-wild shot (with a tail streak)
//   "Prefabs/BallPrefabs/ShootBall_2"     bomb shot, "ShootBall_10" eliminate shot
//   "Prefabs/BallPrefabs/BallFloat"       floating pickup
//   "Prefabs/BallPrefabs/BallSpecialProp" start effect of a timed special ball
//   "Prefabs/BallPrefabs/BallDes_<0..5>"  burst of a removed ball with its score label
// Every ball has a sorting group on its root, child 0 the ball mesh, child 1 the special-type
// icon (hidden), on shots child 2 the tail streak; the tag "Ball" and a trigger circle of the
// ball's radius on the ball layer (Ball::kLayer). Registering keeps that layer from meeting
// itself, so a long chain costs the physics step nothing among its own balls.

namespace lp {

void RegisterBallTemplates();

}  // namespace lp
