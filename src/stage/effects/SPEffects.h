#pragma once

/// The short-lived effects of a battle. The muzzle flashes come first.
enum class SPEffects {
    RifleMuzzle,
    ShotgunMuzzle,
    PistolMuzzle,
    SniperMuzzle,
    MachinegunMuzzle,
    RPGMuzzle,
    TankShotMuzzle,
    ACPMuzzle,
    GroundExplosionSmall,
    VehicleExplosionSmall,
    BigExplosion,
    FighterExplosion,
    HealthBomb,
    EMPBomb,
    AtomicBomb,
    Blood,
    GroundBlast,
    Ricochet,
    FireTruck,
    DamageBoost,
    Toxin,
    Napalm,
    DamageBoostStart,
    ToxinStart,
    NapalmStart,
    HealthStart,
    None
};
