/*
 * Steps a Bullet world holding only boxes: fixed ones enclose the play area, and moving ones stand
 * for the vehicles. The constructor builds them all from a BoardLoad, which is kept so that Frame
 * can ask it for the kicks. Frame then advances the world by one step per call, with the caller
 * supplying the frame number that times the kicks.
 */
#include "bench/frame/bare_bullet_board.h"

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace bench {
namespace {

btVector3 ToBullet(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}

}  // namespace

// Member order matters: the world points to the members above it, and bodies point to shapes and
// motion states. Reverse destruction frees bodies before what they use.
struct BareBulletBoard::Impl {
    BoardLoad load;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btDefaultMotionState>> states;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<btRigidBody*> vehicles;

    btRigidBody* Add(const glm::vec3& size, const glm::vec3& position, float mass, float friction,
                     float restitution) {
        // Bullet's box takes half extents, hence the halved size.
        shapes.push_back(std::make_unique<btBoxShape>(ToBullet(size * 0.5f)));
        btVector3 inertia(0, 0, 0);
        // Mass 0 makes a body static in Bullet, and its inertia stays zero.
        if (mass > 0) {
            shapes.back()->calculateLocalInertia(mass, inertia);
        }
        states.push_back(std::make_unique<btDefaultMotionState>(
            btTransform(btQuaternion::getIdentity(), ToBullet(position))));
        btRigidBody::btRigidBodyConstructionInfo info(mass, states.back().get(),
                                                      shapes.back().get(), inertia);
        info.m_friction = friction;
        info.m_restitution = restitution;
        bodies.push_back(std::make_unique<btRigidBody>(info));
        world.addRigidBody(bodies.back().get());
        return bodies.back().get();
    }
};

BareBulletBoard::BareBulletBoard(const BoardLoad& load) : impl_(std::make_unique<Impl>()) {
    impl_->load = load;
    impl_->world.setGravity(btVector3(0, -9.81f, 0));
    // The play area's floor, ceiling and four walls, placed as the game places them.
    const glm::vec3 o = load.sizeO;
    // Half the difference, since a wall stands on both sides: 12 outside and 10 inside give 1.
    const glm::vec3 t = (load.sizeO - load.sizeI) * 0.5f;  // wall thickness on each axis
    const glm::vec3 h = load.sizeI * 0.5f;
    const glm::vec3 p = load.position;
    const float wf = load.wallFriction, wb = load.wallBounce;
    // With an inner width of 10 and thickness 1, the centre lies at -5.5, so the inner face meets
    // the play area's edge at -5.
    impl_->Add({t.x, o.y, o.z}, p + glm::vec3(-h.x - t.x / 2, h.y, 0), 0, wf, wb);
    impl_->Add({t.x, o.y, o.z}, p + glm::vec3(h.x + t.x / 2, h.y, 0), 0, wf, wb);
    impl_->Add({o.x, o.y, t.z}, p + glm::vec3(0, h.y, h.z + t.z / 2), 0, wf, wb);
    impl_->Add({o.x, o.y, t.z}, p + glm::vec3(0, h.y, -h.z - t.z / 2), 0, wf, wb);
    impl_->Add({o.x, t.y, o.z}, p + glm::vec3(0, load.sizeI.y + t.y / 2, 0), 0, wf, wb);
    // Sunk by half its thickness, so its top face lies at the height of the load's position.
    impl_->Add({o.x, t.y, o.z}, p + glm::vec3(0, -t.y / 2, 0), 0, load.groundFriction, 0);
    for (const glm::vec3& at : load.StartPositions()) {
        btRigidBody* body = impl_->Add(load.size, at, load.mass, load.friction, load.restitution);
        body->setDamping(load.linearDamping, load.angularDamping);
        if (load.upright) {
            body->setAngularFactor(btVector3(0, 1, 0));
        }
        impl_->vehicles.push_back(body);
    }
}

BareBulletBoard::~BareBulletBoard() {
    // Bodies are destroyed before the world, so they must leave it first or it would hold dangling
    // pointers.
    for (auto& body : impl_->bodies) {
        impl_->world.removeRigidBody(body.get());
    }
}

void BareBulletBoard::Frame(long long frame) {
    const int n = static_cast<int>(impl_->vehicles.size());
    if (frame % impl_->load.kickEvery == 0) {
        for (int i = 0; i < n; ++i) {
            btRigidBody* body = impl_->vehicles[static_cast<std::size_t>(i)];
            // Bullet puts resting bodies to sleep, and setting a velocity does not wake them.
            body->activate(true);
            body->setLinearVelocity(ToBullet(impl_->load.Kick(i, frame)));
        }
    }
    // With zero substeps Bullet takes exactly one step of the given length, without accumulating
    // or interpolating time.
    impl_->world.stepSimulation(1.0f / 60.0f, 0);
}

}  // namespace bench
