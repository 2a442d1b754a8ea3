#include "bench/frame/bare_bullet_board.h"

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace bench {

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

    btRigidBody* Add(const btVector3& half, const btVector3& position, float mass, float friction,
                     float restitution) {
        shapes.push_back(std::make_unique<btBoxShape>(half));
        btVector3 inertia(0, 0, 0);
        if (mass > 0) {
            shapes.back()->calculateLocalInertia(mass, inertia);
        }
        states.push_back(std::make_unique<btDefaultMotionState>(
            btTransform(btQuaternion::getIdentity(), position)));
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
    const float hx = load.half.x, hz = load.half.z;
    const float wf = load.wallFriction, wb = load.wallBounce;
    impl_->Add({hx + 1, 0.5f, hz + 1}, {0, -0.5f, 0}, 0, load.groundFriction, 0);
    impl_->Add({hx + 1, 0.5f, hz + 1}, {0, 3.5f, 0}, 0, wf, wb);
    impl_->Add({0.5f, 2.5f, hz + 1}, {-hx - 0.5f, 1.5f, 0}, 0, wf, wb);
    impl_->Add({0.5f, 2.5f, hz + 1}, {hx + 0.5f, 1.5f, 0}, 0, wf, wb);
    impl_->Add({hx + 1, 2.5f, 0.5f}, {0, 1.5f, -hz - 0.5f}, 0, wf, wb);
    impl_->Add({hx + 1, 2.5f, 0.5f}, {0, 1.5f, hz + 0.5f}, 0, wf, wb);
    const btVector3 half(load.size.x * 0.5f, load.size.y * 0.5f, load.size.z * 0.5f);
    for (const glm::vec3& p : load.StartPositions()) {
        btRigidBody* body =
            impl_->Add(half, {p.x, p.y, p.z}, load.mass, load.friction, load.restitution);
        body->setDamping(load.linearDamping, load.angularDamping);
        if (load.upright) {
            body->setAngularFactor(btVector3(0, 1, 0));
        }
        impl_->vehicles.push_back(body);
    }
}

BareBulletBoard::~BareBulletBoard() {
    for (auto& body : impl_->bodies) {
        impl_->world.removeRigidBody(body.get());
    }
}

void BareBulletBoard::Frame(long long frame) {
    const int n = static_cast<int>(impl_->vehicles.size());
    if (frame % impl_->load.kickEvery == 0) {
        for (int i = 0; i < n; ++i) {
            const glm::vec3 v = impl_->load.Kick(i, frame);
            btRigidBody* body = impl_->vehicles[static_cast<std::size_t>(i)];
            body->activate(true);
            body->setLinearVelocity({v.x, v.y, v.z});
        }
    }
    impl_->world.stepSimulation(1.0f / 60.0f, 0);
}

}  // namespace bench
