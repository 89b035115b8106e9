-- The shipped database: the three tables, the permissible-angle curve and a few stored data sets.
-- Run once, in one transaction, by kardval-makedb on a new encrypted file.

-- Stored calculation inputs, one row per named data set.
-- Units: n_eng min-1; W m (mean spline diameter); M1_eng N*m; MU (friction of the spline);
-- L, a, b, e, f m (joint centres and bearing distances); Aaxv, Agev, Aaxg, Ageg degrees (unit angles);
-- Lbag, Lbgeg mm (transverse distances of the ends); Lsвар1 mm (shaft length between the joints);
-- Lsвар2 mm (length across which Lbag and Lbgeg are taken); Betv, Betta1, Betta2 degrees.
CREATE TABLE Tab_Dannye (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Model TEXT COLLATE NOCASE,
    n_eng REAL,
    W REAL,
    M1_eng REAL,
    MU REAL,
    L REAL,
    a REAL,
    b REAL,
    e REAL,
    f REAL,
    Aaxv REAL,
    Agev REAL,
    Aaxg REAL,
    Ageg REAL,
    Lbag REAL,
    Lbgeg REAL,
    "Lsвар1" REAL,
    "Lsвар2" REAL,
    Betv REAL,
    Betta1 REAL,
    Betta2 REAL
);
-- A data set is found by its exact name through this index (the engine's own byte order).
CREATE INDEX Tab_Dannye_Name ON Tab_Dannye (Model COLLATE BINARY);

-- Permissible joint angle (degrees) against shaft speed (min-1), maintained by the user.
CREATE TABLE Tab_ResUgol (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    n REAL,
    Betta REAL
);

-- The driven shaft over one interval of the driving angle, rewritten by every velocity run.
CREATE TABLE Tab_WE (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Alfa REAL,
    Alfa2 REAL,
    W REAL,
    E REAL
);

-- The curve keeps n * Betta near 17000 above 1500 min-1 (the joint's needle bearings and the
-- mass forces of the shaft limit the angle at speed); at low speed the angle is capped by the
-- joint's own travel, about 20 degrees.
INSERT INTO Tab_ResUgol (n, Betta) VALUES (500, 20.0);
INSERT INTO Tab_ResUgol (n, Betta) VALUES (1000, 16.5);
INSERT INTO Tab_ResUgol (n, Betta) VALUES (1500, 11.5);
INSERT INTO Tab_ResUgol (n, Betta) VALUES (2000, 8.67);
INSERT INTO Tab_ResUgol (n, Betta) VALUES (2500, 7.0);
INSERT INTO Tab_ResUgol (n, Betta) VALUES (3000, 5.83);
INSERT INTO Tab_ResUgol (n, Betta) VALUES (3500, 5.0);
INSERT INTO Tab_ResUgol (n, Betta) VALUES (4000, 4.25);
INSERT INTO Tab_ResUgol (n, Betta) VALUES (4500, 3.67);
INSERT INTO Tab_ResUgol (n, Betta) VALUES (5000, 3.25);
INSERT INTO Tab_ResUgol (n, Betta) VALUES (5500, 2.9);
INSERT INTO Tab_ResUgol (n, Betta) VALUES (6000, 2.6);

-- The first three sets stay within the permissible angle at their speed and within the
-- angle-difference limit (|Betta1^2 - Betta2^2| <= 9); the off-road set exceeds both on purpose.
INSERT INTO Tab_Dannye (Model, n_eng, W, M1_eng, MU, L, a, b, e, f, Aaxv, Agev, Aaxg, Ageg, Lbag, Lbgeg,
                        "Lsвар1", "Lsвар2", Betv, Betta1, Betta2)
VALUES ('Легковой автомобиль', 4500, 0.03, 300, 0.12, 1.2, 0.08, 0.06, 0.06, 0.08,
        3.0, 2.0, 1.0, 0.5, 30, 10, 1150, 1000, 3.0, 3.2, 2.1);
INSERT INTO Tab_Dannye (Model, n_eng, W, M1_eng, MU, L, a, b, e, f, Aaxv, Agev, Aaxg, Ageg, Lbag, Lbgeg,
                        "Lsвар1", "Lsвар2", Betv, Betta1, Betta2)
VALUES ('Грузовик лёгкий', 3800, 0.045, 900, 0.12, 1.35, 0.12, 0.09, 0.09, 0.12,
        4.0, 2.5, 1.5, 1.0, 40, 15, 1300, 1200, 4.0, 4.1, 3.0);
INSERT INTO Tab_Dannye (Model, n_eng, W, M1_eng, MU, L, a, b, e, f, Aaxv, Agev, Aaxg, Ageg, Lbag, Lbgeg,
                        "Lsвар1", "Lsвар2", Betv, Betta1, Betta2)
VALUES ('Грузовик тяжёлый', 2600, 0.06, 3000, 0.14, 1.45, 0.2, 0.14, 0.14, 0.2,
        5.5, 3.0, 2.0, 1.5, 50, 20, 1400, 1400, 5.0, 5.6, 4.8);
INSERT INTO Tab_Dannye (Model, n_eng, W, M1_eng, MU, L, a, b, e, f, Aaxv, Agev, Aaxg, Ageg, Lbag, Lbgeg,
                        "Lsвар1", "Lsвар2", Betv, Betta1, Betta2)
VALUES ('Внедорожник', 4000, 0.035, 450, 0.13, 0.9, 0.1, 0.07, 0.07, 0.1,
        6.0, 3.5, 2.5, 1.0, 35, 12, 860, 800, 5.5, 6.0, 3.5);
