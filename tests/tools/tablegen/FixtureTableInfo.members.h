// Hand-written members of FixtureTableInfo: a run-time field, neither stored nor cloned.
int m_useCount = 3;
