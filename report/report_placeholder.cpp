// The report engine grows here.
