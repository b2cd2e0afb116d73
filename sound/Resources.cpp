// The sound archive reader (to come).
